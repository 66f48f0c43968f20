// The consent library's log: every message goes to the platform log with the library's own prefix
// "[Vexmar User Consent Manager] " in place of the class-and-method form.
#pragma once

#include <string>
#include <string_view>

namespace Kelvo::ConsentLog {

inline constexpr std::string_view Prefix = "[Vexmar User Consent Manager] ";

void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
// The prefixed text, as the exceptions of the library carry it.
[[nodiscard]] std::string Prefixed(std::string_view text);

}  // namespace Kelvo::ConsentLog
