/*
 * Stands between game code and the ad adapter: a full-screen show request goes down with wrapped
 * callbacks that log, raise events and then run the caller's own. Initialize connects the
 * adapter's events, and InitializeAsync starts the adapter once through a shared task. A banner
 * request is kept in the stored placement and flag, which lets it wait for that start and lets a
 * purchase cancel it. The skip switches answer full-screen requests without reaching the adapter.
 */
#include "monetization/ads/core/AdsController.h"

#include <utility>

#include "platform/core/Log.h"

namespace Dravik::Ads {
namespace {

constexpr std::string_view ClassName = "AdsController";

// For text "Fail: " and placement "menu" this gives "Fail: inGamePlacement=[menu]".
std::string Bracketed(std::string_view text, const std::string& placement) {
    return std::string(text) + "inGamePlacement=[" + placement + "]";
}

void Run(const AdCallback& callback) {
    if (callback) {
        callback();
    }
}

}  // namespace

AdsController::AdsController(IAdAdapter& adapter, NoAds::NoAdsController& noAds, AdsConfigsProvider& configs)
    : _adapter(adapter), _noAds(noAds), _configs(configs) {}

// The handlers capture this, so they must stay in the bag that Dispose clears. A change of the
// no-ads flag made before this runs is not announced through AdsBoughtChanged.
void AdsController::Initialize() {
    _subscriptions.Add(_noAds.NoAdsStateChanged, [this](bool value) { OnNoAdsStateChanged(value); });
    _subscriptions.Add(_adapter.AdRevenuePaid,
                       [this](const AdRevenueData& data) { AdRevenuePaid.Invoke(data); });
    _subscriptions.Add(_adapter.VideoAdLoaded,
                       [this](EAdType type, const AdRevenueData& data) { VideoAdLoaded.Invoke(type, data); });
    _subscriptions.Add(_adapter.VideoAdStarted, [this](EAdType type) { VideoAdStarted.Invoke(type); });
    _subscriptions.Add(_adapter.VideoAdFinished, [this](EAdType type) { VideoAdFinished.Invoke(type); });
}

void AdsController::Dispose() {
    // Cancelling comes first so that an initialisation still waiting on the linked token is told
    // to stop before its source is disposed.
    _lifetime.Cancel();
    _subscriptions.Clear();
    _lifetime.Dispose();
}

platform::Task<bool> AdsController::InitializeAsync(platform::CancellationToken token) {
    // The shared task reads this member when it starts, so the token must be stored before Get.
    // Tokens of later callers are ignored and cannot cancel the run.
    if (!_initialization.IsStarted()) {
        _initializationToken = std::move(token);
    }
    return _initialization.Get();
}

platform::Task<bool> AdsController::RunInitialization(platform::CancellationToken token) {
    // Either the first caller's token or Dispose can stop the run. A cancellation leaves by
    // exception, without raising Initialized.
    platform::CancellationTokenSource linked =
        platform::CancellationTokenSource::CreateLinkedTokenSource({token, _lifetime.Token()});
    linked.Token().ThrowIfCancellationRequested();
    const bool success = co_await _adapter.InitializeAsync(linked.Token());
    if (!success) {
        Initialized.Invoke(false);
        co_return false;
    }
    // Set before the event, so that a handler asking IsInitialized already gets true.
    _isInitialized = true;
    Initialized.Invoke(true);
    // ShowBanner only stores the request while the adapter is not initialised, so it is issued
    // again here. Going through TryShowBanner checks the no-ads flag once more.
    if (_isBannerShouldShow && _bannerPlacement) {
        const std::string placement = *_bannerPlacement;
        TryShowBanner(placement);
    }
    co_return true;
}

// One flag serves interstitials and rewarded ads. It changes before the event, so handlers see
// IsAdPlaying agree with the value they receive.
void AdsController::SetPlaying(EAdType type, bool playing) {
    _isAdPlaying = playing;
    VideoAdPlayingStatusChanged.Invoke(type, playing);
}

bool AdsController::ShowInterstitial(AdWatchedCallback success, AdCallback fail, AdCallback completion,
                                     std::string_view placement) {
    // The wrapped callbacks can run after this call has returned, when the caller's view may no
    // longer be valid, so they capture an owned string.
    const std::string where(placement);
    // A skipped ad raises no playing or status events; only VideoAdSuccess follows the two
    // callbacks.
    if (_configs.IsSkipInterstitials()) {
        if (success) {
            success(true);
        }
        Run(completion);
        VideoAdSuccess.Invoke(EAdType::INTERSTITIAL);
        return true;
    }
    // Must precede the adapter call, which may run callbacks before it returns. With
    // EmptyAdsAdapter the order is playing true, FAILED, playing false from completion, then
    // NOT_AVAILABLE from the refusal branch below.
    SetPlaying(EAdType::INTERSTITIAL, true);
    const bool accepted = _adapter.ShowInterstitial(
        where,
        [this, where, success](bool watched) {
            platform::Log::Warning(ClassName, "ShowInterstitial", Bracketed("Success: ", where));
            // An interstitial closed early still arrives through the success callback, with
            // watched false; fail is kept for ads that failed.
            VideoAdStatusChanged.Invoke(EAdType::INTERSTITIAL,
                                        watched ? EAdAction::WATCHED : EAdAction::CANCELED, where);
            if (success) {
                success(watched);
            }
        },
        [this, where, fail] {
            platform::Log::Warning(ClassName, "ShowInterstitial", Bracketed("Fail: ", where));
            VideoAdStatusChanged.Invoke(EAdType::INTERSTITIAL, EAdAction::FAILED, where);
            Run(fail);
        },
        [this, where, completion] {
            platform::Log::Info(ClassName, "ShowInterstitial", Bracketed("Complete: ", where));
            SetPlaying(EAdType::INTERSTITIAL, false);
            Run(completion);
        },
        [where] { platform::Log::Info(ClassName, "ShowInterstitial", Bracketed("Start: ", where)); },
        [this, where] { VideoAdStatusChanged.Invoke(EAdType::INTERSTITIAL, EAdAction::CLICKED, where); });
    if (!accepted) {
        VideoAdStatusChanged.Invoke(EAdType::INTERSTITIAL, EAdAction::NOT_AVAILABLE, where);
        SetPlaying(EAdType::INTERSTITIAL, false);
        platform::Log::Warning(ClassName, "ShowInterstitial", "Can't show interstitial ad");
        return false;
    }
    // SUCCESS here means that the adapter accepted the request, not that the ad was watched. START
    // follows at once, since the adapter's own started callback only writes a log line.
    VideoAdStatusChanged.Invoke(EAdType::INTERSTITIAL, EAdAction::SUCCESS, where);
    VideoAdStatusChanged.Invoke(EAdType::INTERSTITIAL, EAdAction::START, where);
    return true;
}

bool AdsController::ShowRewardedVideo(AdCallback success, AdCallback fail, AdCallback completion,
                                      std::string_view placement) {
    const std::string where(placement);
    if (_configs.IsSkipRewarded()) {
        Run(success);
        Run(completion);
        VideoAdSuccess.Invoke(EAdType::REWARDED);
        return true;
    }
    SetPlaying(EAdType::REWARDED, true);
    const bool accepted = _adapter.ShowRewarded(
        where,
        [this, where, success] {
            platform::Log::Info(ClassName, "ShowRewardedVideo", Bracketed("Success: ", where));
            VideoAdStatusChanged.Invoke(EAdType::REWARDED, EAdAction::WATCHED, where);
            Run(success);
            VideoAdSuccess.Invoke(EAdType::REWARDED);
        },
        [this, where, fail] {
            platform::Log::Info(ClassName, "ShowRewardedVideo", Bracketed("Dismiss: ", where));
            // The caller's fail serves both dismissal and failure, so only the status event tells
            // them apart: CANCELED here, FAILED in the next callback.
            VideoAdStatusChanged.Invoke(EAdType::REWARDED, EAdAction::CANCELED, where);
            Run(fail);
        },
        [this, where, fail] {
            platform::Log::Warning(ClassName, "ShowRewardedVideo", Bracketed("Fail: ", where));
            VideoAdStatusChanged.Invoke(EAdType::REWARDED, EAdAction::FAILED, where);
            Run(fail);
        },
        [this, where, completion] {
            platform::Log::Info(ClassName, "ShowRewardedVideo", Bracketed("Complete: ", where));
            SetPlaying(EAdType::REWARDED, false);
            Run(completion);
        },
        [where] { platform::Log::Info(ClassName, "ShowRewardedVideo", Bracketed("Start: ", where)); },
        [this, where] { VideoAdStatusChanged.Invoke(EAdType::REWARDED, EAdAction::CLICKED, where); });
    if (!accepted) {
        VideoAdStatusChanged.Invoke(EAdType::REWARDED, EAdAction::NOT_AVAILABLE, where);
        SetPlaying(EAdType::REWARDED, false);
        platform::Log::Warning(ClassName, "ShowRewardedVideo", "Can't show rewarded ad");
        return false;
    }
    VideoAdStatusChanged.Invoke(EAdType::REWARDED, EAdAction::SUCCESS, where);
    VideoAdStatusChanged.Invoke(EAdType::REWARDED, EAdAction::START, where);
    return true;
}

bool AdsController::TryShowBanner(std::string_view placement) {
    if (IsAdsBought()) {
        return false;
    }
    ShowBanner(placement);
    return true;
}

void AdsController::ShowBanner(std::string_view placement) {
    // A copy first: placement may be the stored one, which HideBanner clears.
    std::string where(placement);
    // Has to run before the new request is stored, because it clears both the placement and the
    // flag.
    HideBanner();
    if (_adapter.IsInitialized()) {
        _adapter.ShowBanner(where, nullptr, nullptr, nullptr);
    }
    // Stored whether or not the adapter was ready: "menu" requested before initialisation reaches
    // no adapter now, but RunInitialization finds it and shows it.
    _bannerPlacement = std::move(where);
    _isBannerShouldShow = true;
}

// Before initialisation this only drops the stored request, which keeps the banner from appearing
// once the adapter is ready.
void AdsController::HideBanner() {
    if (_adapter.IsInitialized()) {
        _adapter.HideBanner();
    }
    _bannerPlacement.reset();
    _isBannerShouldShow = false;
}

// Clearing the flag does not bring a banner back, because hiding it erased the placement; game
// code has to request it again.
void AdsController::OnNoAdsStateChanged(bool value) {
    if (value) {
        HideBanner();
    }
    AdsBoughtChanged.Invoke(IsAdsBought());
}

}  // namespace Dravik::Ads
