// Picks the pacing strategy for the run: the win-count one when the remote switch
// "ads_is_dynamic_interstitial_available" is on, the level one otherwise.
#pragma once

#include "monetization/ads/interstitial/AdsDynamicInterstitialsRemoteConfig.h"
#include "monetization/ads/interstitial/DefaultInterstitialAvailabilityStrategy.h"
#include "monetization/ads/interstitial/DynamicInterstitialAvailabilityStrategy.h"
#include "platform/di/Inject.h"

namespace brevok::Modules::Ads {

// Chooses between two strategies that already exist; it creates and owns neither. Both are held by
// reference, so they must outlive the factory and whoever keeps its result.
class InterstitialAvailabilityFactory final {
public:
    using Inject =
        platform::di::Inject<AdsDynamicInterstitialsRemoteConfig&, DefaultInterstitialAvailabilityStrategy&,
                             DynamicInterstitialAvailabilityStrategy&>;
    InterstitialAvailabilityFactory(AdsDynamicInterstitialsRemoteConfig& remoteConfig,
                                    DefaultInterstitialAvailabilityStrategy& defaultStrategy,
                                    DynamicInterstitialAvailabilityStrategy& dynamicStrategy)
        : _remoteConfig(remoteConfig), _default(defaultStrategy), _dynamic(dynamicStrategy) {}

    // The switch is read at each call, but a strategy handed out earlier does not change with it.
    // InterstitialService keeps the reference it got, so a later change of the switch does not
    // reach it.
    [[nodiscard]] IInterstitialAvailability& CreateInterstitialAvailabilityStrategy() {
        // False also stands for a missing storage or key, so the level strategy is the fallback.
        if (_remoteConfig.IsDynamicInterstitialAvailable()) {
            return _dynamic;
        }
        return _default;
    }

private:
    AdsDynamicInterstitialsRemoteConfig& _remoteConfig;
    DefaultInterstitialAvailabilityStrategy& _default;
    DynamicInterstitialAvailabilityStrategy& _dynamic;
};

}  // namespace brevok::Modules::Ads
