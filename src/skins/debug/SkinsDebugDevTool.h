// The developer panel's "Skins" page ("GAME" tab, next to "Levels"): forces the building, fighter
// and leader skins and levels of a chosen owner (the skins override) and re-reads the player's
// skins so a change for the player counts at once; other owners take it at their next fill (level
// load, bot set-up). Bound as a page; made only with the panel. Main thread.
#pragma once

#include "app/types/PlayerType.h"
#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Inject.h"

namespace Quenby::SkinSystem {
class SkinsConfigsCollection;
}

namespace brevok::Skins {

class PlayersSkinsDebugDataProvider;
class SkinsManager;

class SkinsDebugDevTool : public platform::BaseDevToolHandler {
public:
    static constexpr const char* Tab = "GAME";
    static constexpr const char* Title = "Skins";
    static constexpr const char* ForceSkins = "Force skins";
    static constexpr const char* Apply = "APPLY TO PLAYER";

    using Inject = platform::di::Inject<platform::DevToolController*, PlayersSkinsDebugDataProvider&,
                                        Quenby::SkinSystem::SkinsConfigsCollection&, SkinsManager&>;
    SkinsDebugDevTool(platform::DevToolController* controller, PlayersSkinsDebugDataProvider& debug,
                      Quenby::SkinSystem::SkinsConfigsCollection& collection, SkinsManager& manager);

protected:
    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    PlayersSkinsDebugDataProvider& _debug;
    Quenby::SkinSystem::SkinsConfigsCollection& _collection;
    SkinsManager& _manager;
    int _owner = static_cast<int>(app::PlayerType::Player);
};

}  // namespace brevok::Skins
