/*
 * Runs an interstitial from request to completion. A gated request passes the checks and then
 * joins the same path as an ungated one: a background task shows the pre-ad popup, starts the ad
 * through the controller and polls once a frame for its answer. The outcome decides whether the
 * request counter restarts and whether a reward popup follows. The lifetime token, cancelled on
 * disposal, ends a running task early.
 */
#include "monetization/ads/interstitial/InterstitialService.h"

#include <utility>

#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"

namespace brevok::Modules::Ads {

// What the adapter said about one show; callbacks that come after the time limit land here unread.
struct InterstitialService::AdAnswer {
    bool hasResult = false;
    bool watched = false;
    bool hasCompletion = false;
};

InterstitialService::InterstitialService(Dravik::Ads::AdsController& advertisement,
                                         InterstitialAvailabilityFactory& factory,
                                         PreAdLoadingPopupService& preAdLoadingPopup,
                                         AdsWatchRewardsPopupService& rewardsPopup, AdsConfig& config,
                                         AdsRewardsSettings& limits, platform::FrameLoop& loop)
    : _advertisement(advertisement),
      _factory(factory),
      _preAdLoadingPopup(preAdLoadingPopup),
      _rewardsPopup(rewardsPopup),
      _config(config),
      _limits(limits),
      _loop(loop) {}

void InterstitialService::Initialize() {
    _interstitialAvailability = &_factory.CreateInterstitialAvailabilityStrategy();
}

void InterstitialService::TryShowInterstitial(std::string_view placement, Completion completion) {
    if (IsEnabled() && !_advertisement.IsAdsBought() && CouldShowInterstitial(placement)) {
        ShowInterstitial(placement, _preAdLoadingPopup.CurrentMode(), std::move(completion));
        return;
    }
    if (completion) {
        completion();
    }
}

void InterstitialService::ShowInterstitial(std::string_view placement, Completion completion) {
    ShowInterstitial(placement, _preAdLoadingPopup.CurrentMode(), std::move(completion));
}

void InterstitialService::ShowInterstitial(std::string_view placement, EPreAdLoadingMode mode,
                                           Completion completion) {
    // The placement is copied into a string because the task can outlast the caller's text.
    RunShow(std::string(placement), mode, std::move(completion), _lifetime.Token()).Forget();
}

bool InterstitialService::CouldShowInterstitial(std::string_view placement) {
    // Covers a request that comes before Initialize; otherwise the pointer would still be null
    // here.
    if (_interstitialAvailability == nullptr) {
        Initialize();
    }
    IInterstitialAvailability& strategy = *_interstitialAvailability;
    if (!_config.IsAdsInterstitialShowEnabled() || !_advertisement.IsInterstitialAvailable() ||
        !strategy.CouldShowInterstitialByPlacement(placement) ||
        !strategy.CouldShowInterstitialByGameData()) {
        return false;
    }
    // Counted only past the checks above, and before the cooldown check. With 3 requests required,
    // the first two are refused; if the third fails on the cooldown, the fourth still has enough.
    ++_interstitialRequestsCount;
    return strategy.CouldShowInterstitialByRequestCount(_interstitialRequestsCount) &&
           strategy.CouldShowInterstitialByAdData();
}

platform::Task<> InterstitialService::RunShow(std::string placement, EPreAdLoadingMode mode,
                                              Completion completion, platform::CancellationToken token) {
    try {
        const PreAdLoadingPopupService::PopupData popup = co_await _preAdLoadingPopup.Show(mode);
        // The popup's wait is not given the token, so a disposal during it is noticed here, before
        // an ad starts.
        token.ThrowIfCancellationRequested();
        const bool watched = co_await ShowThroughFacade(placement, token);
        _preAdLoadingPopup.HideIfShowing(popup.Mode);
        if (watched) {
            // An unwatched show keeps the count, so the next request need not build it up again.
            _interstitialRequestsCount = 0;
            if (popup.Mode == EPreAdLoadingMode::REWARDED) {
                _rewardsPopup.Show(popup.SoftReward, {});
            }
        }
    } catch (const platform::OperationCanceledError&) {
        // The popup's data is out of scope here, so the requested mode is used to hide it.
        _preAdLoadingPopup.HideIfShowing(mode);
        // A cancellation that did not come from the lifetime token falls through, and the
        // completion still runs.
        if (token.IsCancellationRequested()) {
            // The service is going away with the app; nobody waits for the completion any more.
            co_return;
        }
    }
    if (completion) {
        completion();
    }
}

platform::Task<bool> InterstitialService::ShowThroughFacade(const std::string& placement,
                                                            platform::CancellationToken token) {
    // Shared with the callbacks, so one that fires after this coroutine has ended still writes to
    // live memory.
    auto answer = std::make_shared<AdAnswer>();
    const bool accepted = _advertisement.ShowInterstitial(
        [answer](bool watched) {
            // The first result wins; a later one cannot turn watched into unwatched or back.
            if (!answer->hasResult) {
                answer->hasResult = true;
                answer->watched = watched;
            }
        },
        [answer] {
            if (!answer->hasResult) {
                answer->hasResult = true;
                answer->watched = false;
            }
        },
        [answer] { answer->hasCompletion = true; }, placement);
    if (!accepted) {
        co_return false;
    }
    double open = 0.0;
    // Result and completion may come in either order, but both are needed. A watched result
    // without its completion still ends as not watched at the limit.
    while (!(answer->hasResult && answer->hasCompletion)) {
        if (open >= _limits.requestTimeLimitSeconds) {
            platform::Log::Warning("InterstitialService", "TryShowInterstitial",
                                   "the interstitial at '" + placement + "' gave no answer within " +
                                       std::to_string(_limits.requestTimeLimitSeconds) +
                                       " s; the show ends as not watched");
            co_return false;
        }
        co_await platform::NextFrame(token);
        // Paused frames add nothing to the wait, and unscaled time keeps it running when the
        // game's time scale is 0.
        if (!_loop.IsPaused()) {
            open += _loop.GetClock().UnscaledDeltaTime();
        }
    }
    co_return answer->watched;
}

}  // namespace brevok::Modules::Ads
