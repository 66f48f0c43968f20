// The settings store kept in memory only: tests, tools, and the fallback when no store file can be
// used. Same rules as ISettingsStore; Save does nothing because nothing outlives the object.
// Main thread only.
#pragma once

#include "platform/store/ISettingsStore.h"
#include "platform/store/detail/SettingValues.h"

namespace platform {

class InMemorySettingsStore final : public ISettingsStore {
public:
    InMemorySettingsStore() = default;
    InMemorySettingsStore(const InMemorySettingsStore&) = delete;
    InMemorySettingsStore& operator=(const InMemorySettingsStore&) = delete;

    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const override;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    [[nodiscard]] std::string GetString(std::string_view key,
                                        std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    [[nodiscard]] bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override {}

private:
    detail::SettingValues _values;
};

}  // namespace platform
