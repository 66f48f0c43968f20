/*
 * Turns a JSON record into log levels, and log levels into names and platform levels. Load starts
 * from the defaults and hands each known key to Read, which parses the name and overwrites the
 * field only on success; problems go to Warn with the source. One table of names serves both
 * parsing and printing.
 */
#include "app/devtools/DebugLogsConfig.h"

#include <array>
#include <string>

#include <fmt/format.h>

namespace app {
namespace {

// Indexed by LogType's number, so the order must follow the enum.
constexpr std::array<std::string_view, 5> Names{"Error", "Assert", "Warning", "Log", "Exception"};

void Warn(std::string_view source, const std::string& text) {
    platform::Log::Warning("DebugLogsConfig", "Load", fmt::format("{}: {}", source, text));
}

void Read(const nlohmann::json& value, std::string_view source, std::string_view key, LogType& field) {
    // A value that is not a string, such as 2, is treated as an unknown name, since get would
    // throw on it.
    const std::optional<LogType> type =
        value.is_string() ? ParseLogType(value.get<std::string>()) : std::optional<LogType>();
    if (!type) {
        Warn(source, fmt::format("\"{}\" is not a log level's name; {} is kept", key, LogTypeName(field)));
        return;
    }
    field = *type;
}

}  // namespace

std::string_view LogTypeName(LogType type) {
    const auto index = static_cast<std::size_t>(type);
    // A value cast from outside the enum, even a negative one, fails the bound and reads as Log.
    return index < Names.size() ? Names[index] : std::string_view("Log");
}

std::optional<LogType> ParseLogType(std::string_view name) {
    // The match is exact: "Warning" gives LogType 2, "warning" gives none.
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) {
            return static_cast<LogType>(i);
        }
    }
    return std::nullopt;
}

platform::LogLevel ToLogLevel(LogType type) {
    switch (type) {
        case LogType::Error:
            return platform::LogLevel::Error;
        case LogType::Assert:
            return platform::LogLevel::Assert;
        case LogType::Warning:
            return platform::LogLevel::Warning;
        case LogType::Log:
            return platform::LogLevel::Info;
        case LogType::Exception:
            return platform::LogLevel::Exception;
    }
    // Reached only by a value outside the enum.
    return platform::LogLevel::Info;
}

DebugLogsConfig DebugLogsConfig::Load(const nlohmann::json& record, std::string_view source) {
    DebugLogsConfig config;
    if (!record.is_object()) {
        Warn(source, "the record is not an object; every level is Log");
        return config;
    }
    // {"_releaseLogType": "Error", "_logType": 2} makes GetLogType answer Error, warns once and
    // leaves _logType at Log.
    for (const auto& [key, value] : record.items()) {
        if (key == "_logType") {
            Read(value, source, key, config._logType);
        } else if (key == "_releaseLogType") {
            Read(value, source, key, config._releaseLogType);
        } else if (key == "_editorLogType") {
            Read(value, source, key, config._editorLogType);
        } else {
            Warn(source, fmt::format("unknown key \"{}\" skipped", key));
        }
    }
    return config;
}

}  // namespace app
