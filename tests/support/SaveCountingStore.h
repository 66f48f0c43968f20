// The in-memory settings store with a count of Save calls (and a hook run at each), for tests of
// services that must flush the store at every change.
#pragma once

#include <functional>

#include "platform/store/InMemorySettingsStore.h"

namespace testing_support {

class SaveCountingStore final : public platform::ISettingsStore {
public:
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const override {
        return _store.GetInt(key, defaultValue);
    }
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
        return _store.GetFloat(key, defaultValue);
    }
    [[nodiscard]] std::string GetString(std::string_view key,
                                        std::string_view defaultValue = {}) const override {
        return _store.GetString(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override { _store.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { _store.SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override { _store.SetString(key, value); }
    [[nodiscard]] bool HasKey(std::string_view key) const override { return _store.HasKey(key); }
    void DeleteKey(std::string_view key) override { _store.DeleteKey(key); }
    void DeleteAll() override { _store.DeleteAll(); }
    void Save() override {
        ++saves;
        if (onSave) {
            onSave();
        }
    }

    int saves = 0;
    // Runs at every Save, to see what each commit held.
    std::function<void()> onSave;

private:
    platform::InMemorySettingsStore _store;
};

}  // namespace testing_support
