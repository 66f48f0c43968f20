/*
 * Sends error, assert and exception log messages to the crash reporter as non-fatal reports.
 * TypeName serves as both filter and label: an empty name means the level is not reported.
 */
#include "app/info/issues/CloudIssuesAnalyticsHandler.h"

#include <exception>
#include <string>

#include <fmt/format.h>

namespace Dravik::AppInfo {
namespace {

std::string_view TypeName(platform::LogLevel logType) {
    switch (logType) {
        case platform::LogLevel::Error:
            return "Error";
        case platform::LogLevel::Assert:
            return "Assert";
        case platform::LogLevel::Exception:
            return "Exception";
        default:
            return {};
    }
}

}  // namespace

void CloudIssuesAnalyticsHandler::LogMessage(std::string_view condition, std::string_view stackTrace,
                                             platform::LogLevel logType) {
    std::string_view type = TypeName(logType);
    // The level is tested first, so other messages return without querying the crash reporter.
    if (type.empty() || !_crashReporter.IsCrashCollectionEnabled()) {
        return;
    }
    try {
        // An Error with the text "Foo: bar" is sent as "[Error]:Foo: bar"; the stack trace goes
        // along separately, unchanged.
        const std::string message = fmt::format("[{}]:{}", type, condition);
        if (!_crashReporter.RecordNonFatalException(message, stackTrace)) {
            platform::Log::Error("CloudIssuesAnalyticsHandler", "TrackLogImpl",
                                 "the crash reporter refused the report");
        }
    } catch (const std::exception& error) {
        // A std::exception from formatting or reporting ends here as a log entry and does not
        // reach the code that logged the message.
        platform::Log::Error("CloudIssuesAnalyticsHandler", "TrackLogImpl", error.what());
    }
}

}  // namespace Dravik::AppInfo
