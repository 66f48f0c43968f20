// Binds the rewards: the config, the record factory, the parser, the tooltip rows, the card summary
// and the collector. Needs the seams of RewardSeams.h bound by the skins, the result screens and the
// albums (or their stand-ins).
#pragma once

#include "economy/rewards/RewardsConfigs.h"
#include "platform/di/Installer.h"

namespace project::Rewards {

class RewardsAssetInstaller final : public platform::di::IInstaller {
public:
    explicit RewardsAssetInstaller(RewardsConfigs configs = {}) : _configs(configs) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    RewardsConfigs _configs;
};

}  // namespace project::Rewards
