/*
 * Listens to the facade's ad events and the skip-currency event and writes the matching timestamp
 * into the shared pacing data. It holds no times itself.
 */
#include "monetization/ads/interstitial/AdInterstitialsIntervalsHandler.h"

namespace brevok::Modules::Ads {

using Dravik::Ads::EAdType;

void AdInterstitialsIntervalsHandler::Initialize() {
    _subscriptions.Add(_advertisement.VideoAdStarted, [this](EAdType type) { Stamp(type); });
    _subscriptions.Add(_advertisement.VideoAdFinished, [this](EAdType type) { Stamp(type); });
    _subscriptions.Add(_skipits.SkipitSpendInsteadOfWatchAd,
                       [this] { _timestamps.UpdateLastSkipitsUsingTimestamp(); });
}

// Start and finish share this method, so a finished ad moves the stamp its own start had set.
// Interstitial and rewarded times stay separate.
void AdInterstitialsIntervalsHandler::Stamp(EAdType type) {
    if (type == EAdType::INTERSTITIAL) {
        _timestamps.UpdateLastInterstitialShowingTimestamp();
    } else if (type == EAdType::REWARDED) {
        _timestamps.UpdateLastRewardedShowingTimestamp();
    }
}

}  // namespace brevok::Modules::Ads
