// Turns each error, assert and exception message into the app action "issue/<type>" whose action is
// the message's leading word (by the log format, the class name), cut to 255 characters (not bytes).
#pragma once

#include <string>
#include <string_view>

#include "app/info/IAppActionTracker.h"
#include "app/info/issues/IIssueCatcherHandler.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {

class AnalyticsIssuesCatcherHandler final : public IIssueCatcherHandler {
public:
    static constexpr std::size_t MaxActionLength = 255;

    using Interfaces = platform::di::Interfaces<IIssueCatcherHandler>;
    using Inject = platform::di::Inject<IAppActionTracker&>;
    explicit AnalyticsIssuesCatcherHandler(IAppActionTracker& appActions) : _appActions(appActions) {}

    void LogMessage(std::string_view condition, std::string_view stackTrace,
                    platform::LogLevel logType) override;

    // The leading run of letters, digits and underscores, else the whole text; at most 255 characters.
    [[nodiscard]] static std::string TrimMessage(std::string_view message);

private:
    IAppActionTracker& _appActions;
};

}  // namespace Dravik::AppInfo
