// Reports each error, assert and exception message to the cloud crash reporter as a non-fatal
// report "[<Type>]:<message>" with the log's stack trace, while the reporter's collection is on.
#pragma once

#include "app/info/issues/IIssueCatcherHandler.h"
#include "platform/di/Inject.h"
#include "platform/sdk/CloudAnalyticsSdk.h"

namespace Dravik::AppInfo {

class CloudIssuesAnalyticsHandler final : public IIssueCatcherHandler {
public:
    using Interfaces = platform::di::Interfaces<IIssueCatcherHandler>;
    using Inject = platform::di::Inject<platform::CloudAnalyticsSdk&>;
    explicit CloudIssuesAnalyticsHandler(platform::CloudAnalyticsSdk& crashReporter)
        : _crashReporter(crashReporter) {}

    void LogMessage(std::string_view condition, std::string_view stackTrace,
                    platform::LogLevel logType) override;

private:
    platform::CloudAnalyticsSdk& _crashReporter;
};

}  // namespace Dravik::AppInfo
