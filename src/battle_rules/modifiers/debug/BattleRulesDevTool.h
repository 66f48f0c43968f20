// The developer panel's "Battle rules" page ("GAME" tab): picks the modifier and the objective every
// next battle runs under (the modifier service's override and the objectives' override, each kept
// until cleared: NONE for the modifier, "NO OVERRIDE" for the objective, so that a scripted press
// of either cell is unambiguous). Bound as a page; made only with the panel. Main thread.
#pragma once

#include <array>

#include "battle/objectives/CombatObjectives.h"
#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays::BattleModifiers {

class BattleModifierService;

class BattleRulesDevTool final : public platform::BaseDevToolHandler {
public:
    static constexpr const char* Tab = "GAME";
    static constexpr const char* Title = "Battle rules";
    // The objective cell that clears the override.
    static constexpr const char* NoObjectiveOverride = "NO OVERRIDE";
    // The objective overrides in the page's order, NONE (no override) first.
    static constexpr std::array<ECombatObjectiveType, 6> ObjectiveOverrides{
        ECombatObjectiveType::NONE,      ECombatObjectiveType::SKIRMISH,   ECombatObjectiveType::BATTLE_ROYAL,
        ECombatObjectiveType::GOLD_RUSH, ECombatObjectiveType::DOMINATION, ECombatObjectiveType::CAPITAL};

    using Inject = platform::di::Inject<platform::DevToolController*, BattleModifierService&,
                                        CombatObjectiveRuntimeContext&>;
    BattleRulesDevTool(platform::DevToolController* controller, BattleModifierService& modifiers,
                       CombatObjectiveRuntimeContext& objectives);

protected:
    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    void DrawModifiers(platform::IDevToolGui& gui);
    void DrawObjectives(platform::IDevToolGui& gui);

    BattleModifierService& _modifiers;
    CombatObjectiveRuntimeContext& _objectives;
};

}  // namespace brevok::Gameplays::BattleModifiers
