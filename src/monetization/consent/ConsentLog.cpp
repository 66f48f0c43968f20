#include "monetization/consent/ConsentLog.h"

#include "platform/core/Log.h"

namespace Kelvo::ConsentLog {

std::string Prefixed(std::string_view text) {
    std::string line(Prefix);
    line += text;
    return line;
}

void Log(std::string_view text) {
    platform::Log::Info(Prefixed(text));
}

void LogWarning(std::string_view text) {
    platform::Log::Warning(Prefixed(text));
}

void LogError(std::string_view text) {
    platform::Log::Error(Prefixed(text));
}

}  // namespace Kelvo::ConsentLog
