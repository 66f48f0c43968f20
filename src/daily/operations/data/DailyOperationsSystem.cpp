/*
 * Ties the runtime data's load and save to the application's start and end, depending on the
 * config switch.
 */
#include "daily/operations/data/DailyOperationsSystem.h"

#include "daily/operations/config/DailyOperationsConfigProvider.h"
#include "daily/operations/data/DailyOperationsCurrentRuntimeDataController.h"

namespace brevok::App::DailyOperations::Data {

void DailyOperationsSystem::Initialize() {
    if (_configProvider.IsEnabled()) {
        _runtimeDataController.Load();
    }
    // Set before the event, so a handler that asks IsInitialized already gets true.
    _isInitialized = true;
    Initialized.Invoke();
}

void DailyOperationsSystem::Dispose() {
    if (_configProvider.IsEnabled()) {
        _runtimeDataController.Save();
    }
}

}  // namespace brevok::App::DailyOperations::Data
