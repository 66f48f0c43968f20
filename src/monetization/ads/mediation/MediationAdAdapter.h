// The game's ad adapter over the ads mediation SDK. It starts the SDK and the additional networks
// (one shared run), passes the player's consent and user id to the SDK and the networks whenever
// the decision changes, primes each format through the networks and loads one ad of each
// full-screen format, reloading after a load failure with a back-off of 2, 4, 8 ... seconds of
// scaled time (reset by a successful load) and at once after every show. It turns the SDK's
// callbacks into the adapter contract (IAdAdapter.h) and its ad information into AdRevenueData.
//
// A rewarded ad counts as earned when the SDK's reward callback came during the show; one that
// arrives just after the hidden callback (within the config's grace, real time) still counts, so a
// watched ad is not lost to the order of two callbacks. An interstitial counts as watched only when
// the SDK reported it completed before hiding it: one closed early reports not watched, so a reward
// paid for an interstitial in place of a rewarded ad is not paid for a skipped one.
//
// One per app (the project container); main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/info/identifier/IIdentifierProvider.h"
#include "app/remote_configs/ITechnicalAnalytics.h"
#include "monetization/ads/core/BaseAdAdapter.h"
#include "monetization/ads/mediation/MediationAdConfig.h"
#include "monetization/ads/networks/AdditionalNetworksController.h"
#include "monetization/consent/IConsentProvider.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/sdk/AdsMediationSdk.h"
#include "platform/store/ISettingsStore.h"

namespace Dravik::Ads::Mediation {

class MediationAdAdapter final : public BaseAdAdapter, public platform::di::IDisposable {
public:
    static constexpr std::string_view SdkIdentifier = "ads_mediation";
    static constexpr std::string_view Currency = "USD";
    static constexpr std::string_view BannerPosition = "bottom_center";

    using Interfaces = platform::di::Interfaces<IAdAdapter>;
    using Inject =
        platform::di::Inject<MediationAdConfig&, AdditionalNetworksController&, Consents::IConsentProvider&,
                             AppInfo::IIdentifierProvider&, platform::AdsMediationSdk&,
                             platform::ISettingsStore&, Quenby::RemoteConfigs::ITechnicalAnalytics*>;
    MediationAdAdapter(MediationAdConfig& config, AdditionalNetworksController& additionalNetworks,
                       Consents::IConsentProvider& consentProvider,
                       AppInfo::IIdentifierProvider& identifierProvider, platform::AdsMediationSdk& sdk,
                       platform::ISettingsStore& store,
                       Quenby::RemoteConfigs::ITechnicalAnalytics* technicalAnalytics);

    void Dispose() override { Deinitialize(); }

    [[nodiscard]] bool IsInitialized() const override { return _isInitialized; }
    [[nodiscard]] bool IsInterstitialEnabled() const override { return !_interstitialAdUnitId.empty(); }
    [[nodiscard]] bool IsRewardedEnabled() const override { return !_rewardedAdUnitId.empty(); }
    [[nodiscard]] bool IsBannerEnabled() const override { return !_bannerAdUnitId.empty(); }
    [[nodiscard]] bool IsInterstitialAvailable() const override;
    [[nodiscard]] bool IsRewardedAvailable() const override;
    [[nodiscard]] bool IsBannerAvailable() const { return _isInitialized && IsBannerEnabled(); }
    // Consecutive load failures of a format (the back-off's exponent).
    [[nodiscard]] int RetryAttempt(EAdType type) const {
        return type == EAdType::REWARDED ? _rewardedRetryAttempt : _interstitialRetryAttempt;
    }

    // Starts the one run; later calls get the same task until Deinitialize.
    platform::Task<bool> InitializeAsync(platform::CancellationToken token = {}) override;

    // The SDK's ad information as a revenue record.
    [[nodiscard]] AdRevenueData ToRevenueData(const platform::AdsMediationSdk::AdInfo& info) const;

protected:
    void InternalDeinitialize() override;
    bool InternalShowInterstitial(std::string_view placement) override;
    bool InternalShowRewarded(std::string_view placement) override;
    bool InternalShowBanner(std::string_view placement) override;
    bool InternalHideBanner() override;

private:
    struct RewardedEnd {
        AdCallback success;
        AdCallback dismiss;
        AdCallback completion;
    };

    platform::Task<bool> RunInitialization(platform::CancellationToken token);
    void Subscribe();
    void SetHasUserConsent(bool hasUserConsent);
    void Track(std::string_view suffix);
    void LoadInterstitial();
    void LoadRewardedAd();
    void OnLoadFailed(EAdType type);
    platform::Task<void> ReloadAfter(EAdType type, double seconds, platform::CancellationToken token);
    void OnInterstitialHidden();
    void OnInterstitialDisplayFailed();
    void OnRewardedHidden();
    void OnRewardedDisplayFailed();
    void OnRewardReceived();
    void FinishRewarded(bool rewarded);
    platform::Task<void> WaitForLateReward(double seconds, platform::CancellationToken token);

    MediationAdConfig& _config;
    AdditionalNetworksController& _additionalNetworks;
    Consents::IConsentProvider& _consentProvider;
    AppInfo::IIdentifierProvider& _identifierProvider;
    platform::AdsMediationSdk& _sdk;
    platform::ISettingsStore& _store;
    Quenby::RemoteConfigs::ITechnicalAnalytics* _technicalAnalytics = nullptr;

    std::optional<platform::TaskCompletionSource<platform::AdsMediationSdk::Configuration>> _sdkReady;
    platform::CancellationTokenSource _adapterLifetime;
    std::optional<platform::Task<bool>> _initialization;
    platform::SubscriptionBag _subscriptions;
    bool _subscribed = false;
    bool _interstitialShowing = false;
    // The SDK reported the interstitial on screen played to its end.
    bool _interstitialCompleted = false;
    bool _rewardedShowing = false;
    platform::AdsMediationSdk::Configuration _sdkConfiguration;
    bool _isInitialized = false;
    bool _testMode = false;
    std::string _interstitialAdUnitId;
    std::string _rewardedAdUnitId;
    std::string _bannerAdUnitId;
    platform::CancellationTokenSource _loadInterstitialCancellation;
    platform::CancellationTokenSource _loadRewardedCancellation;
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    bool _isRewarded = false;
    std::optional<RewardedEnd> _rewardedEnd;
    platform::CancellationTokenSource _rewardGrace;
};

}  // namespace Dravik::Ads::Mediation
