// The ads library's single entry point. It owns the one ad adapter, initialises it as the start-up
// step "ads" (one shared run), shows interstitial, rewarded and banner ads through it and turns the
// adapter's callbacks into status events (VideoAdStatusChanged) and playing events for analytics
// and game code, keeps a banner requested before initialisation until it can show, and holds the
// no-ads flag a purchase sets (it hides the banner; rewarded ads stay). Game code goes through
// AdsRewardsService for rewarded ads rather than calling it directly.
//
// One per app (eager, the project container); main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/connectivity/IAdsPurchaseStatus.h"
#include "app/loading/IAdsController.h"
#include "monetization/ads/core/AdsConfigsProvider.h"
#include "monetization/ads/core/IAdAdapter.h"
#include "monetization/ads/core/NoAdsController.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/SharedLazyTask.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Ads {

class AdsController final : public project::Loading::IAdsController,
                            public project::Connectivity::IAdsPurchaseStatus,
                            public platform::di::IInitializable,
                            public platform::di::IDisposable {
public:
    using Interfaces =
        platform::di::Interfaces<project::Loading::IAdsController, project::Connectivity::IAdsPurchaseStatus>;
    using Inject = platform::di::Inject<IAdAdapter&, NoAds::NoAdsController&, AdsConfigsProvider&>;
    AdsController(IAdAdapter& adapter, NoAds::NoAdsController& noAds, AdsConfigsProvider& configs);
    AdsController(const AdsController&) = delete;
    AdsController& operator=(const AdsController&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsAdsBought() const override { return _noAds.IsNoAdsBought(); }
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] bool IsAdPlaying() const { return _isAdPlaying; }
    [[nodiscard]] bool IsBannerShown() const { return _bannerPlacement.has_value(); }
    [[nodiscard]] const std::string& AdapterName() const { return _adapter.Name(); }
    [[nodiscard]] const std::string& CurrentAdapterName() const { return _adapter.Name(); }
    [[nodiscard]] bool IsAdapterInitialized() const { return _adapter.IsInitialized(); }
    [[nodiscard]] bool IsInterstitialEnabled() const { return _adapter.IsInterstitialEnabled(); }
    [[nodiscard]] bool IsInterstitialAvailable() const { return _adapter.IsInterstitialAvailable(); }
    [[nodiscard]] bool IsRewardedEnabled() const { return _adapter.IsRewardedEnabled(); }
    [[nodiscard]] bool IsRewardedAvailable() const { return _adapter.IsRewardedAvailable(); }
    [[nodiscard]] bool IsBannerEnabled() const { return _adapter.IsBannerEnabled(); }
    [[nodiscard]] bool IsInterstitialSupported() const { return IsInterstitialEnabled(); }
    [[nodiscard]] bool IsRewardedSupported() const { return IsRewardedEnabled(); }
    [[nodiscard]] bool IsBannerSupported() const { return IsBannerEnabled(); }
    [[nodiscard]] bool IsInterstitialSkip() const { return _configs.IsSkipInterstitials(); }
    void SetInterstitialSkip(bool skip) { _configs.SetSkipInterstitials(skip); }
    [[nodiscard]] bool IsRewardsSkip() const { return _configs.IsSkipRewarded(); }
    void SetRewardsSkip(bool skip) { _configs.SetSkipRewarded(skip); }

    // The start-up step "ads": the first call starts the one run with its token; later calls get
    // the same task. A false from the adapter is not retried.
    platform::Task<bool> InitializeAsync(platform::CancellationToken token = {}) override;

    // Shows an interstitial; false (after the refusal events and the adapter's fail and completion)
    // when it cannot be shown. Callbacks may be null.
    bool ShowInterstitial(AdWatchedCallback success, AdCallback fail, AdCallback completion,
                          std::string_view placement);
    // Shows a rewarded ad; a dismissed ad reaches the caller as fail.
    bool ShowRewardedVideo(AdCallback success, AdCallback fail, AdCallback completion,
                           std::string_view placement);

    // False when the no-ads flag is set; otherwise shows (or keeps for after initialisation) a banner.
    bool TryShowBanner(std::string_view placement);
    void ShowBanner(std::string_view placement);
    void HideBanner();

    void SwitchOffAdvertisement() { _noAds.SetNoAdsState(true); }
    void SwitchOnAdvertisement() { _noAds.SetNoAdsState(false); }

    platform::Event<bool> Initialized;
    platform::Event<EAdType, EAdAction, const std::string&> VideoAdStatusChanged;
    platform::Event<EAdType, bool> VideoAdPlayingStatusChanged;
    platform::Event<const AdRevenueData&> AdRevenuePaid;
    platform::Event<bool> AdsBoughtChanged;
    platform::Event<EAdType, const AdRevenueData&> VideoAdLoaded;
    platform::Event<EAdType> VideoAdStarted;
    platform::Event<EAdType> VideoAdFinished;
    platform::Event<EAdType> VideoAdSuccess;

private:
    platform::Task<bool> RunInitialization(platform::CancellationToken token);
    void SetPlaying(EAdType type, bool playing);
    void OnNoAdsStateChanged(bool value);

    IAdAdapter& _adapter;
    NoAds::NoAdsController& _noAds;
    AdsConfigsProvider& _configs;
    platform::CancellationTokenSource _lifetime;
    platform::CancellationToken _initializationToken;
    platform::SharedLazyTask<bool> _initialization{
        [this] { return RunInitialization(_initializationToken); }};
    platform::SubscriptionBag _subscriptions;
    std::optional<std::string> _bannerPlacement;
    bool _isBannerShouldShow = false;
    bool _isInitialized = false;
    bool _isAdPlaying = false;
};

}  // namespace Dravik::Ads
