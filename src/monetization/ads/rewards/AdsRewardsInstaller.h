// Binds the game's rewarded-ad service with its remote switch and its time limit.
#pragma once

#include "monetization/ads/rewards/AdsRewardsService.h"
#include "platform/di/Installer.h"

namespace brevok::Modules::Ads {

class AdsRewardsInstaller final : public platform::di::IInstaller {
public:
    explicit AdsRewardsInstaller(AdsRewardsSettings settings = {}) : _settings(settings) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    AdsRewardsSettings _settings;
};

}  // namespace brevok::Modules::Ads
