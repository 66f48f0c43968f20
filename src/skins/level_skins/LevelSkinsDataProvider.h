// The level skins of the game mode being played: forwards each fill to the first mode provider whose
// key is the level controller's current game mode. The level controller is looked up on first use
// (it is built after the skins, whose models its levels read); without one the campaign is assumed.
// A mode without a provider fills nothing and logs an error. Main thread.
#pragma once

#include <span>
#include <vector>

#include "app/types/PlayerType.h"
#include "platform/di/Inject.h"
#include "skins/manager/PlayerSkinsModel.h"

namespace platform::di {
class Container;
}

namespace brevok::Gameplays {
class ILevelController;
}

namespace brevok::Skins {

class ILevelSkinsModeProvider;

class LevelSkinsDataProvider {
public:
    using Inject = platform::di::Inject<std::vector<ILevelSkinsModeProvider*>, platform::di::Container*>;
    LevelSkinsDataProvider(std::vector<ILevelSkinsModeProvider*> providers,
                           platform::di::Container* container)
        : _providers(std::move(providers)), _container(container) {}
    LevelSkinsDataProvider(const LevelSkinsDataProvider&) = delete;
    LevelSkinsDataProvider& operator=(const LevelSkinsDataProvider&) = delete;

    void FillNeutralSkins(PlayerSkinsDictionary& skins);
    void FillBotsSkins(PlayerSkinsDictionary& skins, std::span<const app::PlayerType> bots, int levelNumber);
    void FillColorSkins(PlayerColorSkinsDictionary& colors, std::span<const app::PlayerType> bots,
                        const StyleSkin* style, int levelNumber);

private:
    [[nodiscard]] ILevelSkinsModeProvider* ActiveProvider(const char* method);

    std::vector<ILevelSkinsModeProvider*> _providers;
    platform::di::Container* _container = nullptr;
    Gameplays::ILevelController* _levelController = nullptr;
};

}  // namespace brevok::Skins
