// The start-up step "app_configs": parses the balance sheets once, so that every feature config holds
// the cached or freshly delivered values, then tells listeners the configs are ready.
//
// InitializeAsync is one shared task for the whole process (the first caller's token counts; a later
// caller's token cancels nothing). It yields the parser service's result: true sets IsInitialized and
// raises Initialized once; false leaves both untouched; an error from the service ends the task faulted.
// A listener that subscribes after success gets no event, so it checks IsInitialized first.
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/SharedLazyTask.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace Quenby::BalanceSheets {
class CsvSheetsParserService;
}

namespace project::Loading {

class AppConfigsSceneController final {
public:
    using Inject = platform::di::Inject<Quenby::BalanceSheets::CsvSheetsParserService&>;
    explicit AppConfigsSceneController(Quenby::BalanceSheets::CsvSheetsParserService& csvSheetsParserService)
        : _csvSheetsParserService(csvSheetsParserService) {}
    AppConfigsSceneController(const AppConfigsSceneController&) = delete;
    AppConfigsSceneController& operator=(const AppConfigsSceneController&) = delete;

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    platform::Task<bool> InitializeAsync(platform::CancellationToken token = {});

    platform::Event<> Initialized;

private:
    platform::Task<bool> Initialize(platform::CancellationToken token);

    Quenby::BalanceSheets::CsvSheetsParserService& _csvSheetsParserService;
    bool _isInitialized = false;
    platform::CancellationToken _token;
    platform::SharedLazyTask<bool> _initialization{[this] { return Initialize(_token); }};
};

}  // namespace project::Loading
