// A settings store that keeps, beside the live values, the values its last Save committed: what a
// kill would leave. Each Save applies the changes since the previous one to `committed` and then
// calls onSave, so a test can see what was durable at every commit.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/store/InMemorySettingsStore.h"

namespace skins_testing {

class CommitTrackingStore final : public platform::ISettingsStore {
public:
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const override {
        return _live.GetInt(key, defaultValue);
    }
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
        return _live.GetFloat(key, defaultValue);
    }
    [[nodiscard]] std::string GetString(std::string_view key,
                                        std::string_view defaultValue = {}) const override {
        return _live.GetString(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override {
        _live.SetInt(key, value);
        _pending.push_back([key = std::string(key), value](ISettingsStore& to) { to.SetInt(key, value); });
    }
    void SetFloat(std::string_view key, float value) override {
        _live.SetFloat(key, value);
        _pending.push_back([key = std::string(key), value](ISettingsStore& to) { to.SetFloat(key, value); });
    }
    void SetString(std::string_view key, std::string_view value) override {
        _live.SetString(key, value);
        _pending.push_back([key = std::string(key), value = std::string(value)](ISettingsStore& to) {
            to.SetString(key, value);
        });
    }
    [[nodiscard]] bool HasKey(std::string_view key) const override { return _live.HasKey(key); }
    void DeleteKey(std::string_view key) override {
        _live.DeleteKey(key);
        _pending.push_back([key = std::string(key)](ISettingsStore& to) { to.DeleteKey(key); });
    }
    void DeleteAll() override {
        _live.DeleteAll();
        _pending.push_back([](ISettingsStore& to) { to.DeleteAll(); });
    }
    void Save() override {
        for (const auto& change : _pending) {
            change(committed);
        }
        _pending.clear();
        if (onSave) {
            onSave();
        }
    }

    platform::InMemorySettingsStore committed;
    std::function<void()> onSave;

private:
    platform::InMemorySettingsStore _live;
    std::vector<std::function<void(ISettingsStore&)>> _pending;
};

}  // namespace skins_testing
