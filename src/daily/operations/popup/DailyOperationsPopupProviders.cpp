/*
 * Spawns the two side popups through the service handed in by the caller and keeps no reference to
 * what it opened. The rules give back a task to wait on, while the modifier info is shown without
 * one.
 */
#include "daily/operations/popup/DailyOperationsPopupProviders.h"

#include "battle_rules/modifiers/BattleModifiersVisualConfig.h"
#include "daily/operations/ui/UIDailyOperationsSidePopups.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/async/TaskCompletionSource.h"

namespace brevok::App::DailyOperations {

platform::Task<void> DailyOperationsRulesPopupProvider::Show(Menu::IGamePopupDiSpawnService& popupDiSpawnService) {
    auto* popup = popupDiSpawnService.SpawnPopup<UI::UIDailyOperationsRulesPopup>(
        UI::UIDailyOperationsRulesPopup::POPUP_NAME, true);
    // With no popup there is nothing that could end the wait, so an already completed task is
    // returned and the awaiting caller carries on.
    if (popup == nullptr) {
        platform::TaskCompletionSource<void> done;
        (void)done.TrySetResult();
        return done.Task();
    }
    return popup->Show();
}

void ModifierInfoForDailyOperationsPopupProvider::Show(Menu::IGamePopupDiSpawnService& popupDiSpawnService,
                                                       Gameplays::BattleModifiers::EBattleModifierType modifierType) {
    // The look is fetched before the spawn, so a type without one throws while no popup has been
    // opened yet.
    Show(popupDiSpawnService, _battleModifiersVisualConfig.GetVisualData(modifierType));
}

void ModifierInfoForDailyOperationsPopupProvider::Show(
    Menu::IGamePopupDiSpawnService& popupDiSpawnService,
    const Gameplays::BattleModifiers::ModifierVisualData& visualData) {
    auto* popup = popupDiSpawnService.SpawnPopup<UI::UIModifierInfoForDailyOperationsPopup>(
        UI::UIModifierInfoForDailyOperationsPopup::POPUP_NAME, true);
    if (popup != nullptr) {
        popup->Show(visualData);
    }
}

}  // namespace brevok::App::DailyOperations
