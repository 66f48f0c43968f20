// The developer panel's "Battle rules" page ("GAME" tab): picks the modifier every next battle runs
// under (the modifier service's override, kept until NONE is picked). Bound as a page; made only with
// the panel. Main thread.
#pragma once

#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays::BattleModifiers {

class BattleModifierService;

class BattleRulesDevTool final : public platform::BaseDevToolHandler {
public:
    static constexpr const char* Tab = "GAME";
    static constexpr const char* Title = "Battle rules";

    using Inject = platform::di::Inject<platform::DevToolController*, BattleModifierService&>;
    BattleRulesDevTool(platform::DevToolController* controller, BattleModifierService& modifiers);

protected:
    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    BattleModifierService& _modifiers;
};

}  // namespace brevok::Gameplays::BattleModifiers
