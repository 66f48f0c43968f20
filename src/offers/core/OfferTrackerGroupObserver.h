// Folds one group of an offer's trackers (its targets or its triggers) into one flag, kept
// current from the trackers' change events while observing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "offers/core/IOfferTracker.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace brevok::OfferSystem {

using GroupSatisfactionEvaluator = std::function<bool(const std::vector<std::shared_ptr<IOfferTracker>>&)>;

class OfferTrackerGroupObserver {
public:
    OfferTrackerGroupObserver(std::vector<std::shared_ptr<IOfferTracker>> trackers,
                              GroupSatisfactionEvaluator groupSatisfactionPredicate);
    ~OfferTrackerGroupObserver();
    OfferTrackerGroupObserver(const OfferTrackerGroupObserver&) = delete;
    OfferTrackerGroupObserver& operator=(const OfferTrackerGroupObserver&) = delete;

    [[nodiscard]] bool IsSatisfied() const { return _isSatisfied; }
    // True for an empty group, else the evaluator over the trackers.
    [[nodiscard]] bool CheckIsSatisfied() const;

    // Subscribes once to every tracker's change, then recomputes the flag.
    void StartObserving();
    void StopObserving();
    void TryMarkGroupAsSatisfied();
    // Sets the flag false, then recomputes it.
    void Reset();
    // Complete once the flag is true (false), looked at once per frame.
    platform::Task<void> WaitUntilSatisfied(platform::CancellationToken token);
    platform::Task<void> WaitUntilUnsatisfied(platform::CancellationToken token);

private:
    void OnTargetSatisfiedChanged(bool);

    std::vector<std::shared_ptr<IOfferTracker>> _trackers;
    GroupSatisfactionEvaluator _groupSatisfactionPredicate;
    std::vector<platform::SubscriptionId> _subscriptions;
    bool _isSatisfied = false;
};

}  // namespace brevok::OfferSystem
