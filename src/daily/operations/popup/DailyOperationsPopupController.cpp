/*
 * Opens the daily-operations popup and turns the way it is left into a task result. A show call
 * passes the gate, makes sure the day's missions exist, then creates one completion source and one
 * spawned popup, which live together until the popup reports itself hidden. The play and hidden
 * events both try to settle that source, and the first one to do so decides the result. The popup
 * pointer doubles as the open flag, so it is set only after a successful spawn and cleared only
 * when the popup is hidden. Rules and modifier info go through their own providers and touch none
 * of this state.
 */
#include "daily/operations/popup/DailyOperationsPopupController.h"

#include <exception>

#include "app/info/IDateTimeProvider.h"
#include "battle_rules/modifiers/BattleModifiersVisualConfig.h"
#include "daily/operations/analytics/DailyOperationsGameplayAnalytics.h"
#include "daily/operations/config/DailyOperationsAvailableStateProvider.h"
#include "daily/operations/config/DailyOperationsConfigProvider.h"
#include "daily/operations/config/DailyOperationsContentCheck.h"
#include "daily/operations/data/DailyOperationsPrefsProvider.h"
#include "daily/operations/gameplay/DailyOperationsGameplayLauncher.h"
#include "daily/operations/generation/DailyOperationsGeneratorController.h"
#include "daily/operations/popup/DailyOperationsPopupProviders.h"
#include "daily/operations/ui/UIDailyOperationsPopup.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/core/Log.h"

namespace brevok::App::DailyOperations {

using app::EUIFlowExitReason;

namespace {

// A task that is already settled, for the paths that open nothing. The task stays usable after the
// local source is gone, which ShowDailyOperationsPopupAsync relies on as well.
platform::Task<EUIFlowExitReason> Finished(EUIFlowExitReason reason) {
    platform::TaskCompletionSource<EUIFlowExitReason> done;
    (void)done.TrySetResult(reason);
    return done.Task();
}

}  // namespace

DailyOperationsPopupController::DailyOperationsPopupController(
    Menu::IGamePopupDiSpawnService& popupDiSpawnService,
    ModifierInfoForDailyOperationsPopupProvider& modifierInfoPopupProvider,
    DailyOperationsRulesPopupProvider& rulesPopupProvider, Gameplay::DailyOperationsGameplayLauncher& gameplayLauncher,
    Configs::DailyOperationsConfigProvider& configProvider, DailyOperationsGeneratorController& generatorController,
    Configs::DailyOperationsAvailableStateProvider& availableStateProvider, Data::DailyOperationsPrefsProvider& prefs,
    Analytics::DailyOperationsGameplayAnalytics& analytics, const Dravik::AppInfo::IDateTimeProvider& dateTime,
    Configs::DailyOperationsContentCheck& contentCheck)
    : _popupDiSpawnService(popupDiSpawnService),
      _modifierInfoPopupProvider(modifierInfoPopupProvider),
      _dailyOperationsRulesPopupProvider(rulesPopupProvider),
      _gameplayLauncher(gameplayLauncher),
      _configProvider(configProvider),
      _generatorController(generatorController),
      _availableStateProvider(availableStateProvider),
      _prefs(prefs),
      _analytics(analytics),
      _dateTime(dateTime),
      _contentCheck(contentCheck) {}

platform::Task<EUIFlowExitReason> DailyOperationsPopupController::ShowDailyOperationsPopupAsync() {
    // A second call while the popup is open gets NONE and leaves the first caller's source and
    // subscriptions alone.
    if (_dailyOperationsPopup != nullptr) {
        return Finished(EUIFlowExitReason::NONE);
    }
    // Read once, so that generating the missions and checking for them judge the same moment even
    // when the day changes in between.
    const app::DateTime now = _dateTime.Now();
    // The gate comes before the content check and the generator, so a closed gate generates
    // nothing and only marks the operations as unavailable.
    if (!_configProvider.CanUseOnCurrentLevel()) {
        _availableStateProvider.SyncStateAfterGenerationCheck(false);
        return Finished(EUIFlowExitReason::NONE);
    }
    (void)_contentCheck.CheckOnce();
    (void)_generatorController.EnsureCurrentDayAndReturnGenerated(now);
    // This answer alone decides whether to open; what the generation call returned is dropped,
    // since missions made earlier the same day count just as well.
    const bool prepared = _generatorController.HasCurrentDayMissions(now);
    _availableStateProvider.SyncStateAfterGenerationCheck(prepared);
    if (!prepared) {
        return Finished(EUIFlowExitReason::NONE);
    }
    _showCompletionSource.emplace();
    // Taken before the spawn because the source may be reset before this method returns. When the
    // spawn fails, the source is settled with NONE and removed, and the caller still gets that
    // result through this task.
    platform::Task<EUIFlowExitReason> result = _showCompletionSource->Task();
    UI::UIDailyOperationsPopup* popup =
        _popupDiSpawnService.SpawnPopup<UI::UIDailyOperationsPopup>(UI::UIDailyOperationsPopup::POPUP_NAME, true);
    if (popup == nullptr) {
        platform::Log::Error("DailyOperationsPopupController", "ShowDailyOperationsPopupAsync",
                             std::string(UI::UIDailyOperationsPopup::POPUP_NAME) + " could not be spawned");
        (void)_showCompletionSource->TrySetResult(EUIFlowExitReason::NONE);
        _showCompletionSource.reset();
        return result;
    }
    _dailyOperationsPopup = popup;
    Unsubscribe();
    // Both handlers are attached before Show, so an event raised while the popup is opening is not
    // missed.
    _playClicked = popup->OperationPlayClicked.Subscribe([this](int mission) { OnOperationPlayClicked(mission); });
    _hidden = popup->Hidden.Subscribe([this] { OnPopupHidden(); });
    popup->Show();
    return result;
}

void DailyOperationsPopupController::ShowDailyOperationsPopup() {
    ShowDailyOperationsPopupAsync().Forget();
}

void DailyOperationsPopupController::OnOperationPlayClicked(int missionNumber) {
    if (_dailyOperationsPopup == nullptr) {
        return;
    }
    // Dropped at the first click, so a second click while the popup is closing cannot start
    // another mission. The hidden subscription stays, as OnPopupHidden still has to clear the
    // state.
    _dailyOperationsPopup->OperationPlayClicked.Unsubscribe(_playClicked);
    _playClicked = 0;
    // NAVIGATE has to be set before Hide. Hiding leads to OnPopupHidden, which tries CANCEL; by
    // then the source is settled and that attempt changes nothing. In the other order a started
    // mission would be reported as CANCEL.
    if (_showCompletionSource) {
        (void)_showCompletionSource->TrySetResult(EUIFlowExitReason::NAVIGATE);
    }
    _dailyOperationsPopup->Hide();
    // A standard exception from the launcher ends here as a log entry and does not travel back
    // into the event that delivered the click.
    try {
        _gameplayLauncher.StartMission(missionNumber);
    } catch (const std::exception& failure) {
        platform::Log::Error("DailyOperationsPopupController", "OnOperationPlayClicked",
                             "mission " + std::to_string(missionNumber) + " did not start: " + failure.what());
    }
}

// Runs for a plain close and after a play click alike. Unsubscribing comes first because it needs
// the pointer that the next line clears; once that is null, a new show call is let through.
void DailyOperationsPopupController::OnPopupHidden() {
    Unsubscribe();
    _dailyOperationsPopup = nullptr;
    if (_showCompletionSource) {
        (void)_showCompletionSource->TrySetResult(EUIFlowExitReason::CANCEL);
        _showCompletionSource.reset();
    }
}

// Detaches from the current popup, if there is one, and sets both ids to 0 either way, so an id
// from one popup is never used on the next.
void DailyOperationsPopupController::Unsubscribe() {
    if (_dailyOperationsPopup != nullptr) {
        _dailyOperationsPopup->OperationPlayClicked.Unsubscribe(_playClicked);
        _dailyOperationsPopup->Hidden.Unsubscribe(_hidden);
    }
    _playClicked = 0;
    _hidden = 0;
}

platform::Task<void> DailyOperationsPopupController::ShowRulesAsync() {
    return _dailyOperationsRulesPopupProvider.Show(_popupDiSpawnService);
}

void DailyOperationsPopupController::ShowRulesPopup() {
    ShowRulesAsync().Forget();
}

// The event and the saved flag come only after the awaited rules. If that wait throws or never
// ends, neither happens and the rules appear again on the next call.
platform::Task<void> DailyOperationsPopupController::TryShowRulesForFirstOpenAsync() {
    if (_prefs.WasInfoShown()) {
        co_return;
    }
    co_await ShowRulesAsync();
    _analytics.SendFirstOpenEvent();
    _prefs.MarkInfoAsShown(true);
}

void DailyOperationsPopupController::ShowModifierInfoPopup(Gameplays::BattleModifiers::EBattleModifierType modifierType) {
    _modifierInfoPopupProvider.Show(_popupDiSpawnService, modifierType);
}

void DailyOperationsPopupController::ShowModifierInfoPopup(
    const Gameplays::BattleModifiers::ModifierVisualData& visualData) {
    _modifierInfoPopupProvider.Show(_popupDiSpawnService, visualData);
}

}  // namespace brevok::App::DailyOperations
