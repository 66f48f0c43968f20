/*
 * Does the day check within a try block and then calls the completion callback, so the queue moves
 * on after a failed check too. CheckDay publishes the availability before it looks at the popup
 * request.
 */
#include "daily/operations/menu/DailyOperationsWindowQueueHandler.h"

#include <exception>

#include "app/info/IDateTimeProvider.h"
#include "daily/operations/config/DailyOperationsAvailableStateProvider.h"
#include "daily/operations/config/DailyOperationsConfigProvider.h"
#include "daily/operations/config/DailyOperationsContentCheck.h"
#include "daily/operations/data/DailyOperationsSystem.h"
#include "daily/operations/gameplay/DailyOperationsMenuPopupRequestState.h"
#include "daily/operations/generation/DailyOperationsGeneratorController.h"
#include "daily/operations/popup/DailyOperationsPopupController.h"
#include "platform/core/Log.h"

namespace brevok::App::DailyOperations {

void DailyOperationsWindowQueueHandler::RequestShowWindow(std::function<void()> completed, std::string_view) {
    try {
        CheckDay();
    } catch (const std::exception& failure) {
        // Bad remote or saved data must not stall the menu's queue.
        platform::Log::Error("DailyOperationsWindowQueueHandler", "RequestShowWindow", failure.what());
        platform::Log::Exception(failure);
    }
    // An empty std::function would throw when called, so it is skipped.
    if (completed) {
        completed();
    }
}

void DailyOperationsWindowQueueHandler::CheckDay() {
    // Read once, so generation and the lookup after it judge the same moment even around midnight.
    const app::DateTime now = _dateTime.Now();
    if (!_dailyOperationsSystem.IsInitialized() || !_configProvider.CanUseOnCurrentLevel()) {
        // Leaves before the request state is touched, so a pending popup request is kept for a
        // later check.
        _availableStateProvider.SyncStateAfterGenerationCheck(false);
        return;
    }
    (void)_contentCheck.CheckOnce();
    (void)_generatorController.EnsureCurrentDayAndReturnGenerated(now);
    const bool prepared = _generatorController.HasCurrentDayMissions(now);
    _availableStateProvider.SyncStateAfterGenerationCheck(prepared);
    // The order of the operands matters: the request is consumed only when today's missions are
    // ready.
    if (prepared && _menuPopupRequestState.ConsumeAutoOpenRequest()) {
        _popupController.ShowDailyOperationsPopup();
    }
}

}  // namespace brevok::App::DailyOperations
