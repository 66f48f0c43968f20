// Small fakes shared by the remote-configuration tests: a log recorder and a settings store in memory.
#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"

namespace remote_configs_testing {

// Records every log line while alive and keeps stderr quiet.
class LogRecorder {
public:
    struct Line {
        platform::LogLevel level;
        std::string text;
    };

    LogRecorder() {
        platform::Log::SetQuiet(true);
        _id = platform::Log::AddListener(
            [this](platform::LogLevel level, std::string_view text, std::string_view) {
                _lines.push_back({level, std::string(text)});
            });
    }
    ~LogRecorder() {
        platform::Log::RemoveListener(_id);
        platform::Log::SetQuiet(false);
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    [[nodiscard]] const std::vector<Line>& Lines() const { return _lines; }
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

class MemorySettingsStore final : public platform::ISettingsStore {
public:
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue) const override {
        return Get<int>(key, defaultValue);
    }
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue) const override {
        return Get<float>(key, defaultValue);
    }
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return Get<std::string>(key, std::string(defaultValue));
    }
    void SetInt(std::string_view key, int value) override { _values[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) override { _values[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override {
        _values[std::string(key)] = std::string(value);
    }
    [[nodiscard]] bool HasKey(std::string_view key) const override {
        return _values.contains(std::string(key));
    }
    void DeleteKey(std::string_view key) override { _values.erase(std::string(key)); }
    void DeleteAll() override { _values.clear(); }
    void Save() override { ++saves; }

    int saves = 0;

private:
    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        auto found = _values.find(std::string(key));
        if (found == _values.end() || !std::holds_alternative<T>(found->second)) {
            return defaultValue;
        }
        return std::get<T>(found->second);
    }

    std::map<std::string, std::variant<int, float, std::string>> _values;
};

}  // namespace remote_configs_testing

namespace remote_configs_testing {

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

void WriteTextFile(const std::filesystem::path& path, std::string_view text);

}  // namespace remote_configs_testing
