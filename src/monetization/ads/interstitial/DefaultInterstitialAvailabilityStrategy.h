// Interstitials by campaign level and a fixed cooldown: a placement is needed, the absolute level
// must have reached the config's first level, enough requests must have come, and the config's
// cooldown must have passed since the last ad or skip-currency use.
#pragma once

#include "monetization/ads/interstitial/AdsConfig.h"
#include "monetization/ads/interstitial/AdsGameSeams.h"
#include "monetization/ads/interstitial/AdsIntervalsAndTimestampsData.h"
#include "monetization/ads/interstitial/IInterstitialAvailability.h"
#include "platform/di/Inject.h"

namespace brevok::Modules::Ads {

class DefaultInterstitialAvailabilityStrategy final : public BaseInterstitialAvailabilityStrategy {
public:
    using Inject = platform::di::Inject<AdsConfig&, IAdsGameProgress&, AdsIntervalsAndTimestampsData&>;
    DefaultInterstitialAvailabilityStrategy(AdsConfig& config, IAdsGameProgress& progress,
                                            AdsIntervalsAndTimestampsData& timestamps)
        : _config(config), _progress(progress), _timestamps(timestamps) {}

    [[nodiscard]] bool CouldShowInterstitialByPlacement(std::string_view placement) const override {
        return !placement.empty();
    }
    [[nodiscard]] bool CouldShowInterstitialByGameData() const override {
        return _progress.AbsoluteLevelNum() >= _config.AdsInterstitialShowFromLevel();
    }
    [[nodiscard]] bool CouldShowInterstitialByRequestCount(int requestCount) const override {
        return requestCount >= _config.AdsInterstitialRequestsCount();
    }
    [[nodiscard]] bool CouldShowInterstitialByAdData() const override {
        return _timestamps.GetTimeFromLastAction() >= _config.AdsCooldownAfterShowingAnyAd();
    }

private:
    AdsConfig& _config;
    IAdsGameProgress& _progress;
    AdsIntervalsAndTimestampsData& _timestamps;
};

}  // namespace brevok::Modules::Ads
