// Interstitials by campaign wins: the config's table maps a win count to the cooldown that applies
// from it on. GetInterval takes the row with the highest win count not above the wins; no such row,
// or a row whose interval is 0, means no interstitial. The table is copied, sorted, when the
// strategy initialises, and again when the config's table was replaced since (the ads sheet is read
// after the container starts). Placement and request count as in the level strategy.
#pragma once

#include <vector>

#include "monetization/ads/interstitial/AdsConfig.h"
#include "monetization/ads/interstitial/AdsDynamicInterstitialsRemoteConfig.h"
#include "monetization/ads/interstitial/AdsGameSeams.h"
#include "monetization/ads/interstitial/AdsIntervalsAndTimestampsData.h"
#include "monetization/ads/interstitial/IInterstitialAvailability.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Modules::Ads {

class DynamicInterstitialAvailabilityStrategy final : public BaseInterstitialAvailabilityStrategy,
                                                      public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<IInterstitialAvailability>;
    using Inject = platform::di::Inject<AdsConfig&, IAdsGameProgress&, AdsIntervalsAndTimestampsData&,
                                        AdsDynamicInterstitialsRemoteConfig&>;
    DynamicInterstitialAvailabilityStrategy(AdsConfig& config, IAdsGameProgress& progress,
                                            AdsIntervalsAndTimestampsData& timestamps,
                                            AdsDynamicInterstitialsRemoteConfig& remoteConfig)
        : _config(config), _progress(progress), _timestamps(timestamps), _remoteConfig(remoteConfig) {}

    // Copies the config's table sorted by win count, highest first.
    void Initialize() override;

    [[nodiscard]] bool IsEnabled() const { return _remoteConfig.IsDynamicInterstitialAvailable(); }
    // The cooldown in seconds at this win count; -1 when interstitials are off there.
    [[nodiscard]] int GetInterval(int wins) const;

    [[nodiscard]] bool CouldShowInterstitialByPlacement(std::string_view placement) const override {
        return !placement.empty();
    }
    [[nodiscard]] bool CouldShowInterstitialByGameData() const override {
        return GetInterval(_progress.WinsCount()) != -1;
    }
    [[nodiscard]] bool CouldShowInterstitialByRequestCount(int requestCount) const override {
        return requestCount >= _config.AdsInterstitialRequestsCount();
    }
    [[nodiscard]] bool CouldShowInterstitialByAdData() const override {
        return _timestamps.GetTimeFromLastAction() >= GetInterval(_progress.WinsCount());
    }

private:
    void SortTable() const;

    AdsConfig& _config;
    IAdsGameProgress& _progress;
    AdsIntervalsAndTimestampsData& _timestamps;
    AdsDynamicInterstitialsRemoteConfig& _remoteConfig;
    mutable std::vector<AdsDynamicInterstitialData> _sortedData;
    mutable int _sortedRevision = -1;
};

}  // namespace brevok::Modules::Ads
