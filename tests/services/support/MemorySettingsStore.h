// A settings store kept in memory for the analytics tests, with a count of Save calls.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/store/ISettingsStore.h"

namespace services_testing {

class MemorySettingsStore final : public platform::ISettingsStore {
public:
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const override {
        // A key that is absent and a key stored with another type both give null here, so both end
        // in the caller's default.
        const auto* value = Find<int>(key);
        return value ? *value : defaultValue;
    }
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
        const auto* value = Find<float>(key);
        return value ? *value : defaultValue;
    }
    [[nodiscard]] std::string GetString(std::string_view key,
                                        std::string_view defaultValue = {}) const override {
        const auto* value = Find<std::string>(key);
        return value ? *value : std::string(defaultValue);
    }
    // Replaces the old value together with its type: after SetInt, a GetString on the same key
    // returns its default.
    void SetInt(std::string_view key, int value) override { _values[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) override { _values[std::string(key)] = value; }
    // The view is copied into an owned string, so the caller's buffer may go away afterwards.
    void SetString(std::string_view key, std::string_view value) override {
        _values[std::string(key)] = std::string(value);
    }
    // Looks at the key alone, so it can be true while a getter of another type still returns its
    // default.
    [[nodiscard]] bool HasKey(std::string_view key) const override {
        return _values.count(std::string(key)) > 0;
    }
    void DeleteKey(std::string_view key) override { _values.erase(std::string(key)); }
    void DeleteAll() override { _values.clear(); }
    // Values are readable as soon as they are set; this only counts the call.
    void Save() override { ++saves; }

    int saves = 0;

private:
    // The pointer refers into the map and is good until the key is changed or deleted, so the
    // getters copy from it straight away.
    template <class T>
    const T* Find(std::string_view key) const {
        auto found = _values.find(std::string(key));
        return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    std::map<std::string, std::variant<int, float, std::string>> _values;
};

}  // namespace services_testing
