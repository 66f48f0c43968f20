/*
 * Caches whether a group of trackers is satisfied and lets coroutines wait on that cached flag.
 * While observing, each tracker event re-evaluates the whole group; otherwise only
 * TryMarkGroupAsSatisfied, Reset or a new StartObserving refreshes the flag, and a wait does not
 * evaluate anything itself.
 */
#include "offers/core/OfferTrackerGroupObserver.h"

#include "platform/async/Async.h"

namespace brevok::OfferSystem {

OfferTrackerGroupObserver::OfferTrackerGroupObserver(std::vector<std::shared_ptr<IOfferTracker>> trackers,
                                                     GroupSatisfactionEvaluator groupSatisfactionPredicate)
    : _trackers(std::move(trackers)), _groupSatisfactionPredicate(std::move(groupSatisfactionPredicate)) {}

OfferTrackerGroupObserver::~OfferTrackerGroupObserver() {
    // The handlers capture this, so they have to be removed before the object goes away.
    StopObserving();
}

bool OfferTrackerGroupObserver::CheckIsSatisfied() const {
    if (_trackers.empty() || !_groupSatisfactionPredicate) {
        return true;
    }
    return _groupSatisfactionPredicate(_trackers);
}

void OfferTrackerGroupObserver::StartObserving() {
    // Dropping earlier subscriptions first keeps a repeated start from subscribing twice.
    StopObserving();
    _subscriptions.reserve(_trackers.size());
    for (const auto& tracker : _trackers) {
        _subscriptions.push_back(
            tracker->OnSatisfiedChanged.Subscribe([this](bool value) { OnTargetSatisfiedChanged(value); }));
    }
    // Trackers satisfied before the subscription send no event for it, so the flag is computed
    // once here.
    _isSatisfied = CheckIsSatisfied();
}

void OfferTrackerGroupObserver::StopObserving() {
    // Subscription i belongs to tracker i, because StartObserving fills the list in tracker order.
    for (std::size_t i = 0; i < _subscriptions.size() && i < _trackers.size(); ++i) {
        _trackers[i]->OnSatisfiedChanged.Unsubscribe(_subscriptions[i]);
    }
    _subscriptions.clear();
}

void OfferTrackerGroupObserver::OnTargetSatisfiedChanged(bool) {
    _isSatisfied = CheckIsSatisfied();
}

void OfferTrackerGroupObserver::TryMarkGroupAsSatisfied() {
    _isSatisfied = CheckIsSatisfied();
}

void OfferTrackerGroupObserver::Reset() {
    _isSatisfied = false;
    _isSatisfied = CheckIsSatisfied();
}

platform::Task<void> OfferTrackerGroupObserver::WaitUntilSatisfied(platform::CancellationToken token) {
    co_await platform::WaitUntil([this] { return _isSatisfied; }, token);
}

platform::Task<void> OfferTrackerGroupObserver::WaitUntilUnsatisfied(platform::CancellationToken token) {
    co_await platform::WaitUntil([this] { return !_isSatisfied; }, token);
}

}  // namespace brevok::OfferSystem
