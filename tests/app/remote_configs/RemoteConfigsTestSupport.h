// Helpers shared by the remote-configuration tests: a log recorder and a file writer.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace remote_configs_testing {

// Records every log line while alive and keeps stderr quiet.
class LogRecorder {
public:
    // Owns its text, because the listener receives only a view that may not last beyond the call.
    struct Line {
        platform::LogLevel level;
        std::string text;
    };

    LogRecorder() {
        platform::Log::SetQuiet(true);
        // The listener captures this, so the recorder must stay at one address until the listener
        // is removed. The third argument of the callback is not recorded.
        _id = platform::Log::AddListener(
            [this](platform::LogLevel level, std::string_view text, std::string_view) {
                _lines.push_back({level, std::string(text)});
            });
    }
    ~LogRecorder() {
        // Has to happen before the members die, or a later log line would be written into a
        // destroyed vector.
        platform::Log::RemoveListener(_id);
        // Sets quiet to off whatever it was before, so when two recorders overlap, the first to
        // end turns stderr back on for both.
        platform::Log::SetQuiet(false);
    }
    // A copy would hold the same listener id and remove it a second time, while its own lines
    // never grew.
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    [[nodiscard]] const std::vector<Line>& Lines() const { return _lines; }
    // Matches the whole text; use ContainsPart when only a fragment is known.
    [[nodiscard]] bool Contains(platform::LogLevel level, std::string_view text) const {
        return std::any_of(_lines.begin(), _lines.end(),
                           [&](const Line& line) { return line.level == level && line.text == text; });
    }
    [[nodiscard]] bool ContainsPart(platform::LogLevel level, std::string_view part) const {
        return std::any_of(_lines.begin(), _lines.end(), [&](const Line& line) {
            return line.level == level && line.text.find(part) != std::string::npos;
        });
    }
    [[nodiscard]] int Count(platform::LogLevel level) const {
        return static_cast<int>(std::count_if(_lines.begin(), _lines.end(),
                                              [&](const Line& line) { return line.level == level; }));
    }
    void Clear() { _lines.clear(); }

private:
    int _id = 0;
    std::vector<Line> _lines;
};

}  // namespace remote_configs_testing

namespace remote_configs_testing {

// Writes text to path, creating its folders.
void WriteTextFile(const std::filesystem::path& path, std::string_view text);

}  // namespace remote_configs_testing
