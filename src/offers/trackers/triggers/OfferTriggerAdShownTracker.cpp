/*
 * Adds up finished ads of one type and fires from the ad event itself. Starting only subscribes
 * and evaluates nothing, so a restored count is first compared at the next matching ad.
 */
#include "offers/trackers/triggers/OfferTriggerAdShownTracker.h"

#include <limits>

#include <fmt/format.h>

#include "monetization/ads/core/AdsController.h"

namespace brevok::OfferSystem {

std::string OfferTriggerAdShownTracker::GetDebugInfo() const {
    return fmt::format("AdType: {}, Count: {}/{}", Dravik::Ads::EAdTypeName(Config().AdType()), _adShownCount,
                       Config().Count());
}

void OfferTriggerAdShownTracker::ChangeAdShownCount(int count) {
    _adShownCount = count;
    // InternalLoad reads the same key, so the two must change together.
    SaveInt("count", count);
}

void OfferTriggerAdShownTracker::InternalStartTracking() {
    InternalStopTracking();
    _subscription = _ads.VideoAdFinished.Subscribe(
        [this](Dravik::Ads::EAdType type) { RunGuarded("OnAdFinished", [&] { OnAdFinished(type); }); });
}

void OfferTriggerAdShownTracker::InternalStopTracking() {
    _ads.VideoAdFinished.Unsubscribe(_subscription);
    _subscription = 0;
}

void OfferTriggerAdShownTracker::OnAdFinished(Dravik::Ads::EAdType type) {
    if (type != Config().AdType()) {
        return;
    }
    // Stops at the largest int, because signed overflow is undefined behaviour.
    ChangeAdShownCount(_adShownCount < std::numeric_limits<int>::max() ? _adShownCount + 1 : _adShownCount);
    // Compared after the increment: with a configured count of 3, the third ad turns 2 into 3 and
    // fires.
    if (_adShownCount >= Config().Count()) {
        MarkAsSatisfied();
    }
}

}  // namespace brevok::OfferSystem
