// Collects every log line written while it lives, and keeps the output quiet:
// for tests that provoke warnings and errors on purpose and check their text.
// Lines may arrive from any thread.
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace testing_support {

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
    // The texts logged at level, in order.
    [[nodiscard]] std::vector<std::string> At(platform::LogLevel level) const {
        std::lock_guard lock(_mutex);
        std::vector<std::string> texts;
        for (const Line& line : _lines) {
            if (line.level == level) {
                texts.push_back(line.text);
            }
        }
        return texts;
    }
    [[nodiscard]] std::vector<std::string> Errors() const { return At(platform::LogLevel::Error); }
    // The texts logged at warning level or above, in order.
    [[nodiscard]] std::vector<std::string> Warnings() const {
        std::lock_guard lock(_mutex);
        std::vector<std::string> texts;
        for (const Line& line : _lines) {
            if (line.level >= platform::LogLevel::Warning) {
                texts.push_back(line.text);
            }
        }
        return texts;
    }
    // Lines of the level whose text contains part.
    [[nodiscard]] int Count(platform::LogLevel level, std::string_view part = {}) const {
        std::lock_guard lock(_mutex);
        return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const Line& line) {
            return line.level == level && line.text.find(part) != std::string::npos;
        }));
    }
    // Whether a warning or worse contains part.
    [[nodiscard]] bool AnyWarningContains(std::string_view part) const {
        std::lock_guard lock(_mutex);
        return std::any_of(_lines.begin(), _lines.end(), [&](const Line& line) {
            return line.level >= platform::LogLevel::Warning && line.text.find(part) != std::string::npos;
        });
    }
    [[nodiscard]] bool Has(platform::LogLevel level, std::string_view text) const {
        std::lock_guard lock(_mutex);
        return std::any_of(_lines.begin(), _lines.end(),
                           [&](const Line& line) { return line.level == level && line.text == text; });
    }
    [[nodiscard]] bool Empty() const {
        std::lock_guard lock(_mutex);
        return _lines.empty();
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

}  // namespace testing_support
