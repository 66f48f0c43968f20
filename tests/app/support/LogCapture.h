// Collects what the log receives while it lives, and keeps the output quiet: for tests that
// provoke errors on purpose and check their text.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace app::tests {

class LogCapture {
public:
    LogCapture() {
        platform::Log::SetQuiet(true);
        _listener = platform::Log::AddListener(
            [this](platform::LogLevel level, std::string_view text, std::string_view) {
                _messages.emplace_back(level, std::string(text));
            });
    }
    ~LogCapture() {
        platform::Log::RemoveListener(_listener);
        platform::Log::SetQuiet(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The texts logged at level, in order.
    [[nodiscard]] std::vector<std::string> At(platform::LogLevel level) const {
        std::vector<std::string> texts;
        for (const auto& [messageLevel, text] : _messages) {
            if (messageLevel == level) {
                texts.push_back(text);
            }
        }
        return texts;
    }
    [[nodiscard]] std::vector<std::string> Errors() const { return At(platform::LogLevel::Error); }
    [[nodiscard]] bool Empty() const { return _messages.empty(); }
    void Clear() { _messages.clear(); }

private:
    std::vector<std::pair<platform::LogLevel, std::string>> _messages;
    int _listener = 0;
};

}  // namespace app::tests
