// An ad network the mediation adapter starts beside its SDK and primes once per format before the
// format's first load. The base keeps the config, the consent flag, the ad ids in use (the Android
// ones) and the per-format primed flags; a network starts only with at least one ad id set.
#pragma once

#include <string>
#include <string_view>

#include "monetization/ads/core/EAdType.h"
#include "monetization/ads/networks/AdditionalNetworkConfig.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace Dravik::Ads {

class BaseAdditionalNetwork {
public:
    virtual ~BaseAdditionalNetwork() = default;
    BaseAdditionalNetwork(const BaseAdditionalNetwork&) = delete;
    BaseAdditionalNetwork& operator=(const BaseAdditionalNetwork&) = delete;

    virtual void ChangeUserConsent(bool hasUserConsent) { _hasUserConsent = hasUserConsent; }
    // The base's priming does nothing and completes at once.
    virtual platform::Task<void> InitializeBannerAsync(std::string adUnitId,
                                                       platform::CancellationToken token);
    virtual platform::Task<void> InitializeInterstitialAsync(std::string adUnitId,
                                                             platform::CancellationToken token);
    virtual platform::Task<void> InitializeRewardedAsync(std::string adUnitId,
                                                         platform::CancellationToken token);
    virtual void MarkAsInitialized() {}

    // Stores the consent and the ad ids; false without any ad id, else the network's own start.
    bool Initialize(bool testMode, bool logging, bool hasUserConsent);
    [[nodiscard]] bool ShouldInitializeInterstitial() const;
    [[nodiscard]] bool ShouldInitializeReward() const;
    [[nodiscard]] bool ShouldInitializeBanner() const;
    // True for a revenue event of this network's own unit of that format when the format is used
    // and its revenue events are to be ignored; false for an empty unit or a type without a unit.
    [[nodiscard]] bool ShouldIgnoreAdRevenueEvent(std::string_view adUnit, EAdType type) const;

    [[nodiscard]] const AdditionalNetworkConfig& Config() const { return _config; }
    [[nodiscard]] bool HasUserConsent() const { return _hasUserConsent; }
    [[nodiscard]] const std::string& AppId() const { return _appId; }
    [[nodiscard]] const std::string& InterstitialAdId() const { return _interstitialAdId; }
    [[nodiscard]] const std::string& RewardAdId() const { return _rewardAdId; }
    [[nodiscard]] const std::string& BannerAdId() const { return _bannerAdId; }
    [[nodiscard]] bool IsInterstitialInitializedInternal() const { return _isInterstitialInitialized; }
    [[nodiscard]] bool IsRewardedInitializedInternal() const { return _isRewardedInitialized; }
    [[nodiscard]] bool IsBannerInitializedInternal() const { return _isBannerInitialized; }

protected:
    explicit BaseAdditionalNetwork(AdditionalNetworkConfig config) : _config(std::move(config)) {}

    virtual bool InitializeInternal(bool testMode, bool logging) = 0;
    // A format counts as primed whatever the outcome, so it is primed at most once per run.
    void MarkInterstitialAsInitialized(bool) { _isInterstitialInitialized = true; }
    void MarkRewardedAsInitialized(bool) { _isRewardedInitialized = true; }
    void MarkBannerAsInitialized(bool) { _isBannerInitialized = true; }

private:
    AdditionalNetworkConfig _config;
    bool _hasUserConsent = false;
    std::string _appId;
    std::string _interstitialAdId;
    std::string _rewardAdId;
    std::string _bannerAdId;
    bool _isInterstitialInitialized = false;
    bool _isRewardedInitialized = false;
    bool _isBannerInitialized = false;
};

}  // namespace Dravik::Ads
