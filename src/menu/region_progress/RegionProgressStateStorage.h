// The level the region bar was last shown for, kept in the settings store under
// "region_progress.last_active_level" so it survives restarts. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::RegionProgress {

class RegionProgressStateStorage final {
public:
    struct PrefsKeys {
        static constexpr std::string_view RegionProgress = "region_progress";
        static constexpr std::string_view LastActiveLevel = "last_active_level";
    };

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit RegionProgressStateStorage(platform::ISettingsStore& store) : _store(store) {}
    RegionProgressStateStorage(const RegionProgressStateStorage&) = delete;
    RegionProgressStateStorage& operator=(const RegionProgressStateStorage&) = delete;

    // The remembered level: the copy of the last save, else the stored value; when neither exists,
    // defaultValue is saved and returned.
    int LoadLastActiveLevel(int defaultValue);
    // Remembers level and writes it to the store at once.
    void SaveLastActiveLevel(int level);
    // "region_progress." followed by key.
    [[nodiscard]] static std::string GetPrefsKey(std::string_view key);

private:
    platform::ISettingsStore& _store;
    std::optional<int> _lastActiveLevel;
};

}  // namespace brevok::RegionProgress
