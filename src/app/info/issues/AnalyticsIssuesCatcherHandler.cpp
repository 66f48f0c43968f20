#include "app/info/issues/AnalyticsIssuesCatcherHandler.h"

#include "platform/core/Utf8.h"

namespace Dravik::AppInfo {
namespace {

bool IsWordCharacter(unsigned char c) {
    // Word characters of the log's class names; bytes of non-ASCII letters count as well, as a
    // Unicode-aware match would take them.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c >= 0x80;
}

}  // namespace

std::string AnalyticsIssuesCatcherHandler::TrimMessage(std::string_view message) {
    std::size_t word = 0;
    while (word < message.size() && IsWordCharacter(static_cast<unsigned char>(message[word]))) {
        ++word;
    }
    std::string_view action = word > 0 ? message.substr(0, word) : message;
    // Count characters, not bytes, and never cut a UTF-8 sequence in half.
    return std::string(action.substr(0, platform::utf8::PrefixBytes(action, MaxActionLength)));
}

void AnalyticsIssuesCatcherHandler::LogMessage(std::string_view condition, std::string_view,
                                               platform::LogLevel logType) {
    if (logType != platform::LogLevel::Error && logType != platform::LogLevel::Assert &&
        logType != platform::LogLevel::Exception) {
        return;
    }
    const std::string id = std::string("issue/") + std::string(platform::LogLevelName(logType));
    _appActions.TrackAppAction(id, TrimMessage(condition));
}

}  // namespace Dravik::AppInfo
