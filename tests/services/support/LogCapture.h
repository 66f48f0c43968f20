// Collects every log line written while it lives (and keeps stderr quiet), for tests that check
// warnings and errors.
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace services_testing {

class LogCapture {
public:
    struct Line {
        platform::LogLevel level;
        std::string text;
    };

    LogCapture() {
        platform::Log::SetQuiet(true);
        _id = platform::Log::AddListener(
            [this](platform::LogLevel level, std::string_view text, std::string_view) {
                std::lock_guard lock(_mutex);
                _lines.push_back({level, std::string(text)});
            });
    }
    ~LogCapture() {
        platform::Log::RemoveListener(_id);
        platform::Log::SetQuiet(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<Line> Lines() const {
        std::lock_guard lock(_mutex);
        return _lines;
    }
    // Lines of the level whose text contains part.
    [[nodiscard]] int Count(platform::LogLevel level, std::string_view part = {}) const {
        std::lock_guard lock(_mutex);
        return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const Line& line) {
            return line.level == level && line.text.find(part) != std::string::npos;
        }));
    }
    [[nodiscard]] bool Has(platform::LogLevel level, std::string_view text) const {
        std::lock_guard lock(_mutex);
        return std::any_of(_lines.begin(), _lines.end(),
                           [&](const Line& line) { return line.level == level && line.text == text; });
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _lines.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    int _id = 0;
};

}  // namespace services_testing
