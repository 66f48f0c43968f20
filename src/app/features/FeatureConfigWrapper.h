// Picks a feature's gate values: its local ones when told to ignore remote configuration, otherwise the
// remote ones with the local values as fallback. Availability is computed when asked, from the current
// values; features that react to progress ask again on LevelNumChanged. The data and reader must
// outlive the wrapper (they live in the feature's config and the container).
#pragma once

namespace Quenby::RemoteConfigs {

struct FeatureRemoteConfigData;
class FeatureRemoteConfig;

class FeatureConfigWrapper {
public:
    FeatureConfigWrapper(const FeatureRemoteConfigData& local, const FeatureRemoteConfig& remote)
        : _local(local), _remote(remote) {}

    [[nodiscard]] bool IsEnabled() const;
    [[nodiscard]] int ActivateFromLevel() const;
    // Enabled and absoluteLevelNum at or past ActivateFromLevel.
    [[nodiscard]] bool IsAvailable(int absoluteLevelNum) const;
    // Enabled and absoluteLevelNum exactly ActivateFromLevel: for features that show something once.
    [[nodiscard]] bool IsOpeningLevel(int absoluteLevelNum) const;

private:
    const FeatureRemoteConfigData& _local;
    const FeatureRemoteConfig& _remote;
};

}  // namespace Quenby::RemoteConfigs
