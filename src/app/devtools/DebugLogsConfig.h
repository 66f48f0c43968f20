// The log level a development run starts with. Three levels, each a LogType and each Log by
// default: _logType (kept, never consulted), _releaseLogType (what GetLogType answers) and
// _editorLogType (for runs inside an editor, which this game never has).
//
// Loaded from its record (assets/configs/debug_logs.json): each key takes a level's name ("Error",
// "Assert", "Warning", "Log", "Exception"). Unknown keys and unknown names are logged with the
// source and skipped, the default kept. A value type; main thread only.
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace app {

// The log levels a developer picks from. Their numbers are not platform::LogLevel's (Log, the
// info level, comes after Warning here), so the two map by name, never by number.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// "Error", "Assert", "Warning", "Log", "Exception".
[[nodiscard]] std::string_view LogTypeName(LogType type);
// The level of that name; none for any other text.
[[nodiscard]] std::optional<LogType> ParseLogType(std::string_view name);
// The platform log's level of the same name (Log is Info).
[[nodiscard]] platform::LogLevel ToLogLevel(LogType type);

class DebugLogsConfig {
public:
    static constexpr std::string_view Key = "configs/debug_logs";

    // The config of record; source names it in the log.
    [[nodiscard]] static DebugLogsConfig Load(const nlohmann::json& record, std::string_view source);

    // The release level: the game never runs inside an editor.
    [[nodiscard]] LogType GetLogType() const { return _releaseLogType; }
    [[nodiscard]] LogType ReleaseLogType() const { return _releaseLogType; }
    [[nodiscard]] LogType EditorLogType() const { return _editorLogType; }

private:
    LogType _logType = LogType::Log;
    LogType _releaseLogType = LogType::Log;
    LogType _editorLogType = LogType::Log;
};

}  // namespace app
