/*
 * Passes level numbers to one comparison from two sources: the provider's absolute number at
 * start, and afterwards the number each LevelNumChanged event delivers.
 */
#include "offers/trackers/targets/OfferTargetMainLevelTracker.h"

#include <fmt/format.h>

#include "battle/progress/ILevelProvider.h"

namespace brevok::OfferSystem {

std::string OfferTargetMainLevelTracker::GetDebugInfo() const {
    return fmt::format("FromLevel: {} ({})", Config().FromLevel(),
                       EOfferEqualityOperatorName(Config().EqualityOperator()));
}

void OfferTargetMainLevelTracker::InternalStartTracking() {
    InternalStopTracking();
    // The handler captures this, so the subscription must end before the tracker does; the
    // destructor's call to InternalStopTracking sees to that.
    _subscription = _levelProvider.LevelNumChanged.Subscribe(
        [this](int level) { RunGuarded("OnLevelNumChanged", [&] { Evaluate(level); }); });
    Evaluate(_levelProvider.AbsoluteLevelNum());
}

void OfferTargetMainLevelTracker::InternalStopTracking() {
    // Also reached with id 0, before a first start or on a repeated stop.
    _levelProvider.LevelNumChanged.Unsubscribe(_subscription);
    _subscription = 0;
}

void OfferTargetMainLevelTracker::Evaluate(int level) {
    ChangeSatisfiedResult(
        OfferEqualityHelper::IsSatisfied(level, Config().FromLevel(), Config().EqualityOperator()));
}

}  // namespace brevok::OfferSystem
