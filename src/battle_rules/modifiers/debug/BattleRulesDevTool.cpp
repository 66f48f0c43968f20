#include "battle_rules/modifiers/debug/BattleRulesDevTool.h"

#include <string>
#include <vector>

#include "battle_rules/modifiers/BattleModifierService.h"
#include "platform/core/Log.h"
#include "platform/devpanel/IDevToolGui.h"

namespace brevok::Gameplays::BattleModifiers {

BattleRulesDevTool::BattleRulesDevTool(platform::DevToolController* controller, BattleModifierService& modifiers)
    : BaseDevToolHandler(controller, Tab, Title, true, false), _modifiers(modifiers) {}

void BattleRulesDevTool::DrawGUI(platform::IDevToolGui& gui) {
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

}  // namespace brevok::Gameplays::BattleModifiers
