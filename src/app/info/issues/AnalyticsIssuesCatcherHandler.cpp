#include "app/info/issues/AnalyticsIssuesCatcherHandler.h"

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
    std::size_t characters = 0;
    for (std::size_t i = 0; i < action.size(); ++i) {
        if ((static_cast<unsigned char>(action[i]) & 0xC0) != 0x80 && ++characters > MaxActionLength) {
            action = action.substr(0, i);
            break;
        }
    }
    return std::string(action);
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
