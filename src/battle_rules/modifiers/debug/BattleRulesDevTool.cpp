#include "battle_rules/modifiers/debug/BattleRulesDevTool.h"

#include <string>
#include <vector>

#include "battle_rules/modifiers/BattleModifierService.h"
#include "platform/core/Log.h"
#include "platform/devpanel/IDevToolGui.h"

namespace brevok::Gameplays::BattleModifiers {

BattleRulesDevTool::BattleRulesDevTool(platform::DevToolController* controller,
                                       BattleModifierService& modifiers,
                                       CombatObjectiveRuntimeContext& objectives)
    : BaseDevToolHandler(controller, Tab, Title, true, false),
      _modifiers(modifiers),
      _objectives(objectives) {}

void BattleRulesDevTool::DrawGUI(platform::IDevToolGui& gui) {
    DrawModifiers(gui);
    DrawObjectives(gui);
}

void BattleRulesDevTool::DrawModifiers(platform::IDevToolGui& gui) {
    gui.Label("Next battles: " + BattleModifierTypeExtensions::Name(_modifiers.CurrentModifierType()));
    std::vector<std::string> names{BattleModifierTypeExtensions::Name(EBattleModifierType::NONE)};
    int selected = 0;
    for (EBattleModifierType type : BattleModifierTypeExtensions::All) {
        if (type == _modifiers.OverrideModifierType()) {
            selected = static_cast<int>(names.size());
        }
        names.push_back(BattleModifierTypeExtensions::Name(type));
    }
    const int picked = gui.SelectionGrid(selected, names, 3);
    if (picked != selected) {
        const EBattleModifierType type =
            picked == 0 ? EBattleModifierType::NONE
                        : BattleModifierTypeExtensions::All[static_cast<std::size_t>(picked - 1)];
        _modifiers.SetOverrideModifier(type);
        platform::Log::Info("BattleRulesDevTool", "DrawGUI",
                            "next battles run under " + BattleModifierTypeExtensions::Name(type));
    }
}

void BattleRulesDevTool::DrawObjectives(platform::IDevToolGui& gui) {
    gui.Label("Next battles' objective: " +
              std::string(CombatObjectiveTypeName(_objectives.CurrentObjectiveType())));
    std::vector<std::string> names;
    int selected = 0;
    for (const ECombatObjectiveType type : ObjectiveOverrides) {
        if (type == _objectives.OverrideObjectiveType()) {
            selected = static_cast<int>(names.size());
        }
        names.emplace_back(type == ECombatObjectiveType::NONE ? NoObjectiveOverride
                                                              : CombatObjectiveTypeName(type));
    }
    const int picked = gui.SelectionGrid(selected, names, 3);
    if (picked != selected) {
        const ECombatObjectiveType type = ObjectiveOverrides[static_cast<std::size_t>(picked)];
        _objectives.SetOverrideObjectiveType(type);
        platform::Log::Info("BattleRulesDevTool", "DrawGUI",
                            "next battles' objective: " +
                                std::string(CombatObjectiveTypeName(_objectives.CurrentObjectiveType())));
    }
}

}  // namespace brevok::Gameplays::BattleModifiers
