// Open the two side popups of daily operations: the rules ("UIDailyOperationsRulesPopup", awaited
// until they start closing) and the modifier info ("UIModifierInfoForDailyOperationsPopup"). A popup
// that cannot be spawned is logged by the library and the rules' wait ends at once. Main thread.
#pragma once

#include "battle_rules/modifiers/EBattleModifierType.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace brevok::Menu {
class IGamePopupDiSpawnService;
}
namespace brevok::Gameplays::BattleModifiers {
class BattleModifiersVisualConfig;
struct ModifierVisualData;
}  // namespace brevok::Gameplays::BattleModifiers

namespace brevok::App::DailyOperations {

class DailyOperationsRulesPopupProvider final {
public:
    using Inject = platform::di::Inject<>;
    platform::Task<void> Show(Menu::IGamePopupDiSpawnService& popupDiSpawnService);
};

class ModifierInfoForDailyOperationsPopupProvider final {
public:
    using Inject = platform::di::Inject<const Gameplays::BattleModifiers::BattleModifiersVisualConfig&>;
    explicit ModifierInfoForDailyOperationsPopupProvider(
        const Gameplays::BattleModifiers::BattleModifiersVisualConfig& visualConfig)
        : _battleModifiersVisualConfig(visualConfig) {}
    ModifierInfoForDailyOperationsPopupProvider(const ModifierInfoForDailyOperationsPopupProvider&) = delete;
    ModifierInfoForDailyOperationsPopupProvider& operator=(const ModifierInfoForDailyOperationsPopupProvider&) =
        delete;

    // The type's look (std::logic_error when it has none), then as below.
    void Show(Menu::IGamePopupDiSpawnService& popupDiSpawnService,
              Gameplays::BattleModifiers::EBattleModifierType modifierType);
    void Show(Menu::IGamePopupDiSpawnService& popupDiSpawnService,
              const Gameplays::BattleModifiers::ModifierVisualData& visualData);

private:
    const Gameplays::BattleModifiers::BattleModifiersVisualConfig& _battleModifiersVisualConfig;
};

}  // namespace brevok::App::DailyOperations
