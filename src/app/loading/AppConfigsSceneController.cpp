/*
 * Puts the sheet parsing behind a shared lazy task whose lambda calls Initialize with the stored
 * token.
 */
#include "app/loading/AppConfigsSceneController.h"

#include <utility>

#include "app/balance/CsvSheetsParserService.h"

namespace project::Loading {

platform::Task<bool> AppConfigsSceneController::InitializeAsync(platform::CancellationToken token) {
    // The token has to be stored before Get, because the task's lambda takes no argument and reads
    // _token when it runs.
    if (!_initialization.IsStarted()) {
        _token = std::move(token);
    }
    return _initialization.Get();
}

platform::Task<bool> AppConfigsSceneController::Initialize(platform::CancellationToken token) {
    platform::Task<bool> parsing = _csvSheetsParserService.InitializeAsync(token);
    if (!co_await parsing) {
        co_return false;
    }
    // The flag is set before the event, so a listener that checks IsInitialized sees true.
    _isInitialized = true;
    Initialized.Invoke();
    co_return true;
}

}  // namespace project::Loading
