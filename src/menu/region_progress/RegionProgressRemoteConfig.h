// The region bar's remote switch in the "meta" storage: "region_progress_enabled" and
// "region_progress_available_from_level", each read anew with the caller's fallback.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManager;
}

namespace brevok::RegionProgress {

class RegionProgressRemoteConfig final {
public:
    struct RemoteConfigsKeys {
        // The Inject alias below spells the same id out again as a literal, so a change of storage
        // has to be made in both places.
        static constexpr const char* Id = "meta";
        // The text, not the constant's name, is what the lookup uses; changing it makes the code
        // ask for a different remote value.
        static constexpr std::string_view region_progress_enabled = "region_progress_enabled";
        static constexpr std::string_view region_progress_available_from_level =
            "region_progress_available_from_level";
    };

    using Inject = platform::di::Inject<platform::di::Id<"meta", Quenby::RemoteConfigs::RemoteConfigStorageManager&>>;
    explicit RegionProgressRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManager& storage)
        : _storage(storage) {}
    RegionProgressRemoteConfig(const RegionProgressRemoteConfig&) = delete;
    RegionProgressRemoteConfig& operator=(const RegionProgressRemoteConfig&) = delete;

    [[nodiscard]] bool GetIsEnabled(bool defaultValue) const;
    [[nodiscard]] int GetAvailableFromLevel(int defaultValue) const;

private:
    // Borrowed, not owned: the storage has to outlive this object, because both getters read
    // through it on each call.
    Quenby::RemoteConfigs::RemoteConfigStorageManager& _storage;
};

}  // namespace brevok::RegionProgress
