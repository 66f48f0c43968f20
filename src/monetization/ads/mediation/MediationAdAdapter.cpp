/*
 * Drives the mediation SDK from start to teardown and turns its events into the base adapter's
 * callbacks and events. One initialization run subscribes, passes on a known consent decision,
 * waits for the SDK, then prepares each format that has an ad unit. A full-screen show sets a
 * showing flag; the SDK's hidden or display-failed event clears it and leads to the show's
 * callbacks and the next load. The ad unit ids double as the enabled flags, so they are filled
 * before the first format check and cleared last on teardown.
 */
#include "monetization/ads/mediation/MediationAdAdapter.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "app/info/identifier/IIdentifierProvider.h"
#include "app/remote_configs/ITechnicalAnalytics.h"
#include "monetization/ads/networks/AdditionalNetworksController.h"
#include "monetization/consent/IConsentProvider.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/store/ISettingsStore.h"

namespace Dravik::Ads::Mediation {
namespace {

using Sdk = platform::AdsMediationSdk;

}  // namespace

MediationAdAdapter::MediationAdAdapter(MediationAdConfig& config,
                                       AdditionalNetworksController& additionalNetworks,
                                       Consents::IConsentProvider& consentProvider,
                                       AppInfo::IIdentifierProvider& identifierProvider,
                                       platform::AdsMediationSdk& sdk, platform::ISettingsStore& store,
                                       Quenby::RemoteConfigs::ITechnicalAnalytics* technicalAnalytics)
    : BaseAdAdapter("MediationAdAdapter"),
      _config(config),
      _additionalNetworks(additionalNetworks),
      _consentProvider(consentProvider),
      _identifierProvider(identifierProvider),
      _sdk(sdk),
      _store(store),
      _technicalAnalytics(technicalAnalytics) {
    SetName(_config._name);
}

bool MediationAdAdapter::IsInterstitialAvailable() const {
    return _isInitialized && IsInterstitialEnabled() && _sdk.IsInterstitialReady(_interstitialAdUnitId);
}

bool MediationAdAdapter::IsRewardedAvailable() const {
    return _isInitialized && IsRewardedEnabled() && _sdk.IsRewardedAdReady(_rewardedAdUnitId);
}

// The run is cached as a task, so callers during or after it share one result. Only the first
// caller's token reaches the run; tokens passed by later callers are not used.
platform::Task<bool> MediationAdAdapter::InitializeAsync(platform::CancellationToken token) {
    if (!_initialization) {
        _initialization = RunInitialization(std::move(token));
    }
    return *_initialization;
}

platform::Task<bool> MediationAdAdapter::RunInitialization(platform::CancellationToken token) {
    // InternalDeinitialize cancels this source too, so either side can stop the run. Reload timers
    // and the reward wait link to it in turn.
    _adapterLifetime = platform::CancellationTokenSource::CreateLinkedTokenSource({token});
    const platform::CancellationToken lifetime = _adapterLifetime.Token();
    lifetime.ThrowIfCancellationRequested();
    // Subscribing comes before Initialize, so an SDK that reports ready straight away is still
    // heard. The flag keeps a second pass from doubling every handler.
    if (!_subscribed) {
        Subscribe();
    }
    Track("_init_start");
    _testMode = _store.GetInt(Sdk::TestModeKey, 0) == 1;
    SetLogging(false);
    _additionalNetworks.Initialize(_testMode, false, _consentProvider.HasUserConsent());
    _sdk.SetVerboseLogging(false);
    _interstitialAdUnitId = _config._androidInterstitialAdUnitId;
    _rewardedAdUnitId = _config._androidRewardedAdUnitId;
    _bannerAdUnitId = _config._androidBannerAdUnitId;
    // Without a decision, no consent is set on the SDK here; the UserConsentChanged handler passes
    // it on when that event is raised.
    if (_consentProvider.HasUserConsentDecision()) {
        SetHasUserConsent(_consentProvider.HasUserConsent());
    }
    // InternalDeinitialize does not shut the SDK down, so a later run can find it already started.
    // Its configuration is then read directly, as waiting for another SdkInitialized event might
    // never end.
    if (_sdk.IsInitialized()) {
        _sdkConfiguration = _sdk.GetConfiguration();
    } else {
        _sdkReady.emplace();
        platform::Task<Sdk::Configuration> ready = _sdkReady->Task();
        // Cancelling the lifetime ends the wait even if the SDK never answers. Both sides use the
        // Try form, so whichever of result and cancellation comes second has no effect.
        const platform::CancellationRegistration cancel = lifetime.Register([this] {
            if (_sdkReady) {
                _sdkReady->TrySetCanceled();
            }
        });
        _sdk.Initialize();
        _sdkConfiguration = co_await ready;
    }
    if (IsInterstitialEnabled()) {
        co_await _additionalNetworks.InitializeInterstitialsAsync(_interstitialAdUnitId, lifetime);
        LoadInterstitial();
    }
    if (IsRewardedEnabled()) {
        co_await _additionalNetworks.InitializeRewardedAsync(_rewardedAdUnitId, lifetime);
        LoadRewardedAd();
    }
    if (IsBannerEnabled()) {
        co_await _additionalNetworks.InitializeBannersAsync(_bannerAdUnitId, lifetime);
        _sdk.CreateBanner(_bannerAdUnitId, BannerPosition);
        const auto& color = _config._bannerBackgroundColor;
        _sdk.SetBannerBackgroundColor(_bannerAdUnitId, color[0], color[1], color[2], color[3]);
    }
    _additionalNetworks.MarkAsInitialized();
    // A cancellation that arrived while the networks were being prepared stops here, before the
    // adapter counts as ready or raises its event.
    lifetime.ThrowIfCancellationRequested();
    _isInitialized = true;
    RaiseInitialized(true);
    Track("_init_finish");
    if (_testMode || _config._isShowMediationDebugger) {
        _sdk.ShowMediationDebugger();
    }
    co_return true;
}

// The handlers capture this, so InternalDeinitialize has to clear the bag. They ignore the ad unit
// id passed in, since the adapter runs one unit per format.
void MediationAdAdapter::Subscribe() {
    _subscriptions.Add(_consentProvider.UserConsentChanged,
                       [this](bool consent) { SetHasUserConsent(consent); });
    _subscriptions.Add(_sdk.SdkInitialized, [this](const Sdk::Configuration& configuration) {
        if (_sdkReady) {
            _sdkReady->TrySetResult(configuration);
        }
    });

    _subscriptions.Add(_sdk.Interstitial.Loaded, [this](const std::string&, const Sdk::AdInfo& info) {
        _interstitialRetryAttempt = 0;
        RaiseVideAdLoaded(EAdType::INTERSTITIAL, ToRevenueData(info));
    });
    _subscriptions.Add(_sdk.Interstitial.LoadFailed, [this](const std::string&, const Sdk::ErrorInfo&) {
        OnLoadFailed(EAdType::INTERSTITIAL);
    });
    _subscriptions.Add(_sdk.Interstitial.Displayed, [this](const std::string&, const Sdk::AdInfo&) {
        // The slot is copied before the call, here and in the other handlers, because the callback
        // may assign a new one while it is still running.
        const AdCallback started = InterstitialStartedCallback;
        Call(started);
        RaiseVideAdStarted(EAdType::INTERSTITIAL);
    });
    _subscriptions.Add(_sdk.Interstitial.Clicked, [this](const std::string&, const Sdk::AdInfo&) {
        const AdCallback clicked = InterstitialClickedCallback;
        Call(clicked);
    });
    _subscriptions.Add(_sdk.Interstitial.Completed, [this](const std::string&, const Sdk::AdInfo&) {
        if (_interstitialShowing) {
            _interstitialCompleted = true;
        }
    });
    _subscriptions.Add(_sdk.Interstitial.Hidden,
                       [this](const std::string&, const Sdk::AdInfo&) { OnInterstitialHidden(); });
    _subscriptions.Add(_sdk.Interstitial.DisplayFailed,
                       [this](const std::string&, const Sdk::ErrorInfo&, const Sdk::AdInfo&) {
                           OnInterstitialDisplayFailed();
                       });
    // Revenue is passed on whatever the showing flags say, so a payment reported after the ad was
    // hidden is still raised.
    _subscriptions.Add(_sdk.Interstitial.RevenuePaid, [this](const std::string&, const Sdk::AdInfo& info) {
        RaiseAdRevenuePaid(ToRevenueData(info));
    });

    _subscriptions.Add(_sdk.Rewarded.Loaded, [this](const std::string&, const Sdk::AdInfo& info) {
        _rewardedRetryAttempt = 0;
        RaiseVideAdLoaded(EAdType::REWARDED, ToRevenueData(info));
    });
    _subscriptions.Add(_sdk.Rewarded.LoadFailed, [this](const std::string&, const Sdk::ErrorInfo&) {
        OnLoadFailed(EAdType::REWARDED);
    });
    _subscriptions.Add(_sdk.Rewarded.Displayed, [this](const std::string&, const Sdk::AdInfo&) {
        const AdCallback started = RewardedStartedCallback;
        Call(started);
        RaiseVideAdStarted(EAdType::REWARDED);
    });
    _subscriptions.Add(_sdk.Rewarded.Clicked, [this](const std::string&, const Sdk::AdInfo&) {
        const AdCallback clicked = RewardedClickedCallback;
        Call(clicked);
    });
    _subscriptions.Add(_sdk.Rewarded.ReceivedReward,
                       [this](const std::string&, const Sdk::AdInfo&) { OnRewardReceived(); });
    _subscriptions.Add(_sdk.Rewarded.Hidden,
                       [this](const std::string&, const Sdk::AdInfo&) { OnRewardedHidden(); });
    _subscriptions.Add(
        _sdk.Rewarded.DisplayFailed,
        [this](const std::string&, const Sdk::ErrorInfo&, const Sdk::AdInfo&) { OnRewardedDisplayFailed(); });
    _subscriptions.Add(_sdk.Rewarded.RevenuePaid, [this](const std::string&, const Sdk::AdInfo& info) {
        RaiseAdRevenuePaid(ToRevenueData(info));
    });

    _subscriptions.Add(_sdk.Banner.Loaded, [this](const std::string&, const Sdk::AdInfo&) {
        const AdCallback loaded = BannerLoadedCallback;
        Call(loaded);
    });
    _subscriptions.Add(_sdk.Banner.LoadFailed, [this](const std::string&, const Sdk::ErrorInfo&) {
        const AdCallback failed = BannerLoadFailedCallback;
        Call(failed);
    });
    _subscriptions.Add(_sdk.Banner.Clicked, [this](const std::string&, const Sdk::AdInfo&) {
        const AdCallback clicked = BannerClickedCallback;
        Call(clicked);
    });
    _subscriptions.Add(_sdk.Banner.RevenuePaid, [this](const std::string&, const Sdk::AdInfo& info) {
        RaiseAdRevenuePaid(ToRevenueData(info));
    });
    _subscribed = true;
}

// Each SDK call has its own try block, so a failing user id does not hold back the consent flag,
// and neither failure keeps the networks from getting it.
void MediationAdAdapter::SetHasUserConsent(bool hasUserConsent) {
    try {
        _sdk.SetUserId(_identifierProvider.UserId());
    } catch (const std::exception& error) {
        LogException("SetUserId", error);
    }
    try {
        _sdk.SetHasUserConsent(hasUserConsent);
    } catch (const std::exception& error) {
        LogException("SetHasUserConsent", error);
    }
    _additionalNetworks.SetHasUserConsent(hasUserConsent);
}

// The suffix is joined to the SDK identifier, so "_init_start" is sent as
// "ads_mediation_init_start". Analytics may be null, and then nothing is sent.
void MediationAdAdapter::Track(std::string_view suffix) {
    if (_technicalAnalytics != nullptr) {
        _technicalAnalytics->TrackTechnicalEvent(std::string(SdkIdentifier) + std::string(suffix));
    }
}

void MediationAdAdapter::LoadInterstitial() {
    if (!IsInterstitialEnabled()) {
        LogWarning("LoadInterstitial", "interstitial is not enabled, cannot load");
        return;
    }
    _sdk.LoadInterstitial(_interstitialAdUnitId);
}

void MediationAdAdapter::LoadRewardedAd() {
    if (!IsRewardedEnabled()) {
        LogWarning("LoadRewardedAd", "rewarded is not enabled, cannot load");
        return;
    }
    _sdk.LoadRewardedAd(_rewardedAdUnitId);
}

// Counter and timer are picked by format, so failures of one do not lengthen or cancel the other's
// wait. Any type other than REWARDED is treated as interstitial.
void MediationAdAdapter::OnLoadFailed(EAdType type) {
    const bool rewarded = type == EAdType::REWARDED;
    int& attempt = rewarded ? _rewardedRetryAttempt : _interstitialRetryAttempt;
    platform::CancellationTokenSource& reload =
        rewarded ? _loadRewardedCancellation : _loadInterstitialCancellation;
    ++attempt;
    // A newer failure replaces the pending timer, so reloads of one format do not pile up.
    reload.Cancel();
    reload = platform::CancellationTokenSource::CreateLinkedTokenSource({_adapterLifetime.Token()});
    ReloadAfter(type, std::pow(2.0, attempt), reload.Token()).Forget();
}

platform::Task<void> MediationAdAdapter::ReloadAfter(EAdType type, double seconds,
                                                     platform::CancellationToken token) {
    co_await platform::Delay(seconds, platform::DelayType::Scaled, token);
    if (type == EAdType::REWARDED) {
        LoadRewardedAd();
    } else {
        LoadInterstitial();
    }
}

// A refused show still runs fail and then completion before returning false, so a caller waiting
// for completion is released. An accepted show leaves that to the hidden and display-failed
// handlers.
bool MediationAdAdapter::InternalShowInterstitial(std::string_view placement) {
    const AdCallback fail = InterstitialFailCallback;
    const AdCallback completion = InterstitialCompleteCallback;
    if (!IsInterstitialAvailable()) {
        LogWarning("InternalShowInterstitial", "Interstitial is not available");
        Call(fail);
        Call(completion);
        return false;
    }
    // The flags are set before the SDK call, since OnInterstitialHidden and
    // OnInterstitialDisplayFailed ignore events while no show is marked, including one raised
    // inside the call.
    _interstitialShowing = true;
    _interstitialCompleted = false;
    try {
        _sdk.ShowInterstitial(_interstitialAdUnitId, placement);
    } catch (const std::exception& error) {
        LogException("InternalShowInterstitial", error);
        _interstitialShowing = false;
        Call(fail);
        Call(completion);
        return false;
    }
    return true;
}

bool MediationAdAdapter::InternalShowRewarded(std::string_view placement) {
    // Forgets the reward of an earlier show; otherwise hiding this ad early would pay out again.
    _isRewarded = false;
    const AdCallback fail = RewardedFailCallback;
    const AdCallback completion = RewardedCompleteCallback;
    if (!IsRewardedAvailable()) {
        LogWarning("InternalShowRewarded", "Rewarded is not available");
        Call(fail);
        Call(completion);
        return false;
    }
    _rewardedShowing = true;
    try {
        _sdk.ShowRewardedAd(_rewardedAdUnitId, placement);
    } catch (const std::exception& error) {
        LogException("InternalShowRewarded", error);
        _rewardedShowing = false;
        Call(fail);
        Call(completion);
        return false;
    }
    return true;
}

// State is cleared and callbacks are copied before any of them runs, so a callback may start
// another show and a repeated hidden event does nothing. Success is called for an ad closed early
// too, with false.
void MediationAdAdapter::OnInterstitialHidden() {
    if (!_interstitialShowing) {
        return;
    }
    _interstitialShowing = false;
    const bool watched = _interstitialCompleted;
    _interstitialCompleted = false;
    const AdWatchedCallback success = InterstitialSuccessCallback;
    const AdCallback completion = InterstitialCompleteCallback;
    if (success) {
        success(watched);
    }
    Call(completion);
    RaiseVideAdFinished(EAdType::INTERSTITIAL);
    LoadInterstitial();
}

// A show that never appeared ends with fail and completion only: no success call and no finished
// event. The next ad is requested at once, without the back-off.
void MediationAdAdapter::OnInterstitialDisplayFailed() {
    if (!_interstitialShowing) {
        return;
    }
    _interstitialShowing = false;
    const AdCallback fail = InterstitialFailCallback;
    const AdCallback completion = InterstitialCompleteCallback;
    Call(fail);
    Call(completion);
    LoadInterstitial();
}

// Normally the reward comes while the ad is open and only sets the flag for OnRewardedHidden. A
// waiting _rewardedEnd means the ad is already hidden, so the wait is cancelled and the show
// settled as earned.
void MediationAdAdapter::OnRewardReceived() {
    _isRewarded = true;
    if (_rewardedEnd) {
        _rewardGrace.Cancel();
        FinishRewarded(true);
    }
}

void MediationAdAdapter::OnRewardedHidden() {
    if (!_rewardedShowing) {
        return;
    }
    _rewardedShowing = false;
    // The show's callbacks are taken now: a new request may replace the slots before the end.
    _rewardedEnd = RewardedEnd{RewardedSuccessCallback, RewardedDismissCallback, RewardedCompleteCallback};
    // With the default grace of 1 second, a reward 0.4 seconds after hiding settles the show as
    // earned, while silence for the full second settles it as dismissed. A known reward or a grace
    // of 0 settles it right here.
    if (_isRewarded || _config._rewardGraceSeconds <= 0.0) {
        FinishRewarded(_isRewarded);
        return;
    }
    _rewardGrace = platform::CancellationTokenSource::CreateLinkedTokenSource({_adapterLifetime.Token()});
    WaitForLateReward(_config._rewardGraceSeconds, _rewardGrace.Token()).Forget();
}

platform::Task<void> MediationAdAdapter::WaitForLateReward(double seconds,
                                                           platform::CancellationToken token) {
    co_await platform::Delay(seconds, platform::DelayType::Unscaled, token);
    // The reward may have settled the show already; FinishRewarded needs a value in _rewardedEnd,
    // so it is checked again.
    if (_rewardedEnd) {
        FinishRewarded(false);
    }
}

// Requires a pending _rewardedEnd. It is moved out and emptied before the callbacks run, so
// neither a late reward nor the timer can settle the same show twice.
void MediationAdAdapter::FinishRewarded(bool rewarded) {
    const RewardedEnd end = std::move(*_rewardedEnd);
    _rewardedEnd.reset();
    Call(rewarded ? end.success : end.dismiss);
    Call(end.completion);
    RaiseVideAdFinished(EAdType::REWARDED);
    LoadRewardedAd();
}

void MediationAdAdapter::OnRewardedDisplayFailed() {
    if (!_rewardedShowing) {
        return;
    }
    _rewardedShowing = false;
    const AdCallback fail = RewardedFailCallback;
    const AdCallback completion = RewardedCompleteCallback;
    Call(fail);
    Call(completion);
    LoadRewardedAd();
}

// Needs a finished initialization, because the banner is created there; this call only sets the
// placement, then shows it.
bool MediationAdAdapter::InternalShowBanner(std::string_view placement) {
    if (!IsBannerAvailable()) {
        LogWarning("InternalShowBanner", "Banner is not available");
        return false;
    }
    try {
        _sdk.SetBannerPlacement(_bannerAdUnitId, placement);
        _sdk.ShowBanner(_bannerAdUnitId);
    } catch (const std::exception& error) {
        LogException("InternalShowBanner", error);
    }
    return true;
}

bool MediationAdAdapter::InternalHideBanner() {
    if (_bannerAdUnitId.empty()) {
        return true;
    }
    try {
        _sdk.HideBanner(_bannerAdUnitId);
    } catch (const std::exception& error) {
        LogException("InternalHideBanner", error);
    }
    return true;
}

// Cancelling comes first so that no reload or reward wait carries on into the teardown, and the
// subscriptions go before the state their handlers touch.
void MediationAdAdapter::InternalDeinitialize() {
    _adapterLifetime.Cancel();
    _adapterLifetime.Dispose();
    _loadInterstitialCancellation.Cancel();
    _loadRewardedCancellation.Cancel();
    _rewardGrace.Cancel();
    if (_subscribed) {
        _subscriptions.Clear();
        _subscribed = false;
    }
    // The check and the call both need the banner id, so this runs before the ids are cleared. An
    // SDK error is caught so that the rest of the reset still happens.
    if (IsBannerEnabled()) {
        try {
            _sdk.DestroyBanner(_bannerAdUnitId);
        } catch (const std::exception& error) {
            LogException("DeinitializeBanner", error);
        }
    }
    _initialization.reset();
    _interstitialShowing = false;
    _interstitialCompleted = false;
    _rewardedShowing = false;
    _rewardedEnd.reset();
    _isInitialized = false;
    _interstitialAdUnitId.clear();
    _rewardedAdUnitId.clear();
    _bannerAdUnitId.clear();
}

// The country comes from the configuration stored by RunInitialization, so it is only filled once
// the SDK has reported ready. The currency is the fixed Currency constant, not taken from the ad
// information.
AdRevenueData MediationAdAdapter::ToRevenueData(const platform::AdsMediationSdk::AdInfo& info) const {
    return AdRevenueData(std::string(Sdk::VendorName), info.adUnitIdentifier, info.networkName,
                         info.networkPlacement, EAdTypeFromFormatName(info.format), info.placement,
                         info.revenue, std::string(Currency), _sdkConfiguration.countryCode);
}

}  // namespace Dravik::Ads::Mediation
