/*
 * Draws two selection grids on each GUI pass, one for the modifier override and one for the
 * objective override, and writes a changed choice straight back to the object it was read from. No
 * choice is kept here between passes: the selected cell is worked out again from the stored
 * override, so a change made elsewhere shows on the next pass. The labels read the current value
 * and the grids read the override, which are separate getters.
 */
#include "battle_rules/modifiers/debug/BattleRulesDevTool.h"

#include <span>
#include <string>
#include <vector>

#include "battle_rules/modifiers/BattleModifierService.h"
#include "platform/core/Log.h"
#include "platform/devpanel/IDevToolGui.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

// One grid of values named by nameOf, current selected; true with picked set when another cell was
// chosen in this pass.
template <class T, class NameOf>
bool TryPick(platform::IDevToolGui& gui, std::span<const T> values, T current, NameOf nameOf, T& picked) {
    std::vector<std::string> names;
    // A current value that is not in the list leaves this at 0: the first cell then shows as
    // selected, and choosing it reports no change.
    int selected = 0;
    for (const T value : values) {
        if (value == current) {
            // The size before the append below is this value's own cell number.
            selected = static_cast<int>(names.size());
        }
        names.emplace_back(nameOf(value));
    }
    const int index = gui.SelectionGrid(selected, names, 3);
    // With 6 values only 0 to 5 pass, which keeps the indexing below inside the span.
    if (index == selected || index < 0 || index >= static_cast<int>(values.size())) {
        return false;
    }
    picked = values[static_cast<std::size_t>(index)];
    return true;
}

}  // namespace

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
    // NONE is added by hand as cell 0 to give the grid a cell that clears the override.
    std::vector<EBattleModifierType> kinds{EBattleModifierType::NONE};
    kinds.insert(kinds.end(), BattleModifierTypeExtensions::All.begin(),
                 BattleModifierTypeExtensions::All.end());
    EBattleModifierType picked = EBattleModifierType::NONE;
    if (TryPick<EBattleModifierType>(gui, kinds, _modifiers.OverrideModifierType(),
                                     &BattleModifierTypeExtensions::Name, picked)) {
        _modifiers.SetOverrideModifier(picked);
        platform::Log::Info("BattleRulesDevTool", "DrawGUI",
                            "next battles run under " + BattleModifierTypeExtensions::Name(picked));
    }
}

void BattleRulesDevTool::DrawObjectives(platform::IDevToolGui& gui) {
    gui.Label("Next battles' objective: " +
              std::string(CombatObjectiveTypeName(_objectives.CurrentObjectiveType())));
    const auto nameOf = [](ECombatObjectiveType type) -> std::string_view {
        return type == ECombatObjectiveType::NONE ? NoObjectiveOverride : CombatObjectiveTypeName(type);
    };
    ECombatObjectiveType picked = ECombatObjectiveType::NONE;
    if (TryPick<ECombatObjectiveType>(gui, ObjectiveOverrides, _objectives.OverrideObjectiveType(), nameOf,
                                      picked)) {
        // Set before the log line, which reads the current objective back: picking NONE logs the
        // objective that then applies.
        _objectives.SetOverrideObjectiveType(picked);
        platform::Log::Info("BattleRulesDevTool", "DrawGUI",
                            "next battles' objective: " +
                                std::string(CombatObjectiveTypeName(_objectives.CurrentObjectiveType())));
    }
}

}  // namespace brevok::Gameplays::BattleModifiers
