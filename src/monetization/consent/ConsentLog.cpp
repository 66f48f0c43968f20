#include "monetization/consent/ConsentLog.h"

#include "platform/core/Log.h"

namespace Kelvo::ConsentLog {

std::string Prefixed(std::string_view text) {
    std::string line(Prefix);
    line += text;
    return line;
}

// The consent library writes its own prefix instead of the class-and-method form.
void Log(std::string_view text) {
    platform::Log::Write(platform::LogLevel::Info, Prefixed(text));
}

void LogWarning(std::string_view text) {
    platform::Log::Write(platform::LogLevel::Warning, Prefixed(text));
}

void LogError(std::string_view text) {
    platform::Log::Write(platform::LogLevel::Error, Prefixed(text));
}

}  // namespace Kelvo::ConsentLog
