/*
 * Picks the ad to show and leads every outcome into Complete, where the first answer settles the
 * request. Initialize has to run before ads load, because its subscriptions gather the revenue
 * figures the choice compares. A request is shared by the ad callbacks and the watchdog coroutine,
 * so it lives as long as one of them may still answer.
 */
#include "monetization/ads/rewards/AdsRewardsService.h"

#include <string>
#include <utility>

#include "platform/async/FrameAwaitables.h"
#include "platform/core/Log.h"

namespace brevok::Modules::Ads {

using Dravik::Ads::AdRevenueData;
using Dravik::Ads::EAdType;

AdsRewardsService::AdsRewardsService(Dravik::Ads::AdsController& advertisement,
                                     AdsRewardsRemoteConfig& rewardsConfigs, AdsRewardsSettings& settings,
                                     platform::FrameLoop& loop)
    : _advertisement(advertisement), _rewardsConfigs(rewardsConfigs), _settings(settings), _loop(loop) {}

void AdsRewardsService::Initialize() {
    _subscriptions.Add(_advertisement.VideoAdLoaded, [this](EAdType type, const AdRevenueData& data) {
        // Keeps only the latest figure per type; an interstitial load does nothing more than this.
        _revenueData[type] = data;
        if (type == EAdType::REWARDED) {
            Loaded.Invoke();
            CheckAvailability();
        }
    });
    _subscriptions.Add(_advertisement.VideoAdStarted, [this](EAdType type) {
        if (type == _currentAdType) {
            Started.Invoke();
        }
    });
    _subscriptions.Add(_advertisement.VideoAdFinished, [this](EAdType type) {
        if (type == _currentAdType) {
            Finished.Invoke();
        }
        // Reset after the comparison above, which needs the old value, so that interstitials shown
        // by other code are not reported later.
        _currentAdType = EAdType::REWARDED;
        CheckAvailability();
    });
}

void AdsRewardsService::Dispose() {
    // The watchdogs' tokens are linked to this source, so this cancels them all.
    _lifetime.Cancel();
    _subscriptions.Clear();
}

bool AdsRewardsService::TryShowRewarded(std::string_view placement, RewardCallback callback) {
    if (!IsEnabled()) {
        if (callback) {
            callback(true);
        }
        return true;
    }
    auto request = std::make_shared<Request>();
    request->callback = std::move(callback);
    bool accepted = false;
    // An interstitial needs both the better or equal revenue and a loaded ad; otherwise the
    // rewarded path is tried even if none is loaded.
    if (IsShowRealRewarded() || !_advertisement.IsInterstitialAvailable()) {
        // Set before the show call, so a start event raised inside it already passes the filter.
        _currentAdType = EAdType::REWARDED;
        accepted = _advertisement.ShowRewardedVideo([this, request] { Complete(request, true); },
                                                    [this, request] { Complete(request, false); },
                                                    [this, request] { Complete(request, true); }, placement);
    } else {
        _currentAdType = EAdType::INTERSTITIAL;
        accepted =
            _advertisement.ShowInterstitial([this, request](bool watched) { Complete(request, watched); },
                                            [this, request] { Complete(request, false); },
                                            [this, request] { Complete(request, true); }, placement);
    }
    if (!accepted) {
        Complete(request, false);
        CheckAvailability();
        return false;
    }
    // The ad may have answered during the show call, and then there is nothing left to watch.
    if (!request->isCompleted) {
        request->watchdog = platform::CancellationTokenSource::CreateLinkedTokenSource({_lifetime.Token()});
        WatchRequest(request, request->watchdog.Token()).Forget();
    }
    return true;
}

platform::Task<void> AdsRewardsService::WatchRequest(std::shared_ptr<Request> request,
                                                     platform::CancellationToken token) {
    double open = 0.0;
    while (open < _settings.requestTimeLimitSeconds) {
        co_await platform::NextFrame(token);
        if (!_loop.IsPaused()) {
            // Adds up frame times and skips paused frames, so 100 s open, a long pause and 20 s
            // more reach a limit of 120.
            open += _loop.GetClock().UnscaledDeltaTime();
        }
    }
    if (!request->isCompleted) {
        platform::Log::Warning("AdsRewardsService", "TryShowRewarded",
                               "the ad gave no answer within " +
                                   std::to_string(_settings.requestTimeLimitSeconds) +
                                   " s; the request ends without a reward");
        Complete(request, false);
    }
}

bool AdsRewardsService::IsShowRealRewarded() const {
    if (!_rewardsConfigs.IsInterstitialInsteadOfRewardedIfProfitable()) {
        return true;
    }
    // A tie goes to the interstitial, also when neither type has loaded yet and both count as 0.
    return RevenueOf(EAdType::REWARDED) > RevenueOf(EAdType::INTERSTITIAL);
}

double AdsRewardsService::RevenueOf(EAdType type) const {
    auto found = _revenueData.find(type);
    return found == _revenueData.end() ? 0.0 : found->second.Revenue;
}

void AdsRewardsService::Complete(const std::shared_ptr<Request>& request, bool value) {
    if (request->isCompleted) {
        return;
    }
    // Set before listeners and callback run, so an answer arriving from inside them is ignored.
    request->isCompleted = true;
    request->watchdog.Cancel();
    Completed.Invoke(value);
    if (request->callback) {
        request->callback(value);
    }
}

void AdsRewardsService::CheckAvailability() {
    const bool available = _advertisement.IsRewardedAvailable();
    if (_lastAvailability && *_lastAvailability == available) {
        return;
    }
    // Stored before the event, so a check made by a listener does not announce the same value
    // again. The first check always announces, as no value is stored yet.
    _lastAvailability = available;
    AvailabilityChanged.Invoke(available);
}

}  // namespace brevok::Modules::Ads
