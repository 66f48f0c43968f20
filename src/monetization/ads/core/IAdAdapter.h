// The one ad SDK as the ads facade sees it. The callback protocol every adapter keeps:
// - A show returns true when the ad is being shown, false when it cannot be; before returning false
//   it calls the request's fail callback, then its completion (a rewarded request calls fail, never
//   dismiss).
// - An accepted interstitial ends in exactly one of: closed after display (success(true),
//   completion, then VideoAdFinished) or failure to display (fail, completion).
// - An accepted rewarded ad ends in exactly one of: closed after display (success when the network
//   granted the reward during this show, dismiss otherwise; completion; then VideoAdFinished) or
//   failure to display (fail, completion).
// - On screen: the started callback, then VideoAdStarted; a tap calls clicked.
// - Every finished load raises VideoAdLoaded with the loaded ad's record; every paid impression
//   raises AdRevenuePaid.
// - InitializeAsync raises Initialized(true) on success and completes with the same bool.
// - ShowBanner is false when the adapter is not initialized or banners are not enabled.
// Callbacks and events come on the main thread. Null callbacks are skipped.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "monetization/ads/core/AdRevenueData.h"
#include "monetization/ads/core/EAdType.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"

namespace Dravik::Ads {

using AdCallback = std::function<void()>;
using AdWatchedCallback = std::function<void(bool watched)>;

class IAdAdapter {
public:
    virtual ~IAdAdapter() = default;

    platform::Event<bool> Initialized;
    platform::Event<EAdType, const AdRevenueData&> VideoAdLoaded;
    platform::Event<EAdType> VideoAdStarted;
    platform::Event<EAdType> VideoAdFinished;
    platform::Event<const AdRevenueData&> AdRevenuePaid;

    [[nodiscard]] virtual const std::string& Name() const = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual bool IsInterstitialAvailable() const = 0;
    [[nodiscard]] virtual bool IsRewardedAvailable() const = 0;
    [[nodiscard]] virtual bool IsBannerEnabled() const = 0;
    [[nodiscard]] virtual bool IsInterstitialEnabled() const = 0;
    [[nodiscard]] virtual bool IsRewardedEnabled() const = 0;

    virtual platform::Task<bool> InitializeAsync(platform::CancellationToken token = {}) = 0;
    virtual void Deinitialize() = 0;
    virtual bool ShowInterstitial(std::string_view placement, AdWatchedCallback success, AdCallback fail,
                                  AdCallback completion, AdCallback started, AdCallback clicked) = 0;
    virtual bool ShowRewarded(std::string_view placement, AdCallback success, AdCallback dismiss,
                              AdCallback fail, AdCallback completion, AdCallback started,
                              AdCallback clicked) = 0;
    virtual bool ShowBanner(std::string_view placement, AdCallback loaded, AdCallback loadFailed,
                            AdCallback clicked) = 0;
    virtual bool HideBanner() = 0;
};

}  // namespace Dravik::Ads
