// Serves one group (targets or triggers) for every offer: creates and loads the group's trackers
// and hands out its flag, waits and start/stop calls. All per-offer state lives in the offer's
// tracker definition of the group; the controller itself holds none.
#pragma once

#include <memory>
#include <vector>

#include "offers/core/OfferTrackerGroupObserver.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace brevok::OfferSystem {

class IOfferTracker;
class OfferDefinition;
class OfferTrackerDefinition;
class OfferTrackerProvider;

class BaseOfferTrackersController {
public:
    virtual ~BaseOfferTrackersController() = default;
    BaseOfferTrackersController(const BaseOfferTrackersController&) = delete;
    BaseOfferTrackersController& operator=(const BaseOfferTrackersController&) = delete;

    // One tracker per config in config order, then Load on each, then the group's observer.
    // A config without a factory throws std::logic_error.
    void Setup(OfferDefinition& offer);
    // The group's flag; false before Setup.
    [[nodiscard]] bool IsSatisfied(const OfferDefinition& offer) const;
    platform::Task<void> WaitUntilSatisfied(OfferDefinition& offer, platform::CancellationToken token);
    platform::Task<void> WaitUntilUnsatisfied(OfferDefinition& offer, platform::CancellationToken token);
    void StartObserving(OfferDefinition& offer);
    void StopObserving(OfferDefinition& offer);
    // Starts the group's trackers in order; an error of one ends the call with it.
    void StartTracking(OfferDefinition& offer);
    void StopTracking(OfferDefinition& offer);

protected:
    explicit BaseOfferTrackersController(OfferTrackerProvider& provider) : _provider(provider) {}

    [[nodiscard]] virtual GroupSatisfactionEvaluator SatisfactionPredicate() const = 0;
    // The group's trackers, one per config in config order.
    [[nodiscard]] virtual std::vector<std::shared_ptr<IOfferTracker>> CreateTrackers(
        OfferDefinition& offer) = 0;
    [[nodiscard]] virtual OfferTrackerDefinition& GetTrackerDefinition(OfferDefinition& offer) const = 0;
    [[nodiscard]] virtual const OfferTrackerDefinition& GetTrackerDefinition(
        const OfferDefinition& offer) const = 0;

    [[nodiscard]] OfferTrackerProvider& Provider() const { return _provider; }

private:
    OfferTrackerProvider& _provider;
};

}  // namespace brevok::OfferSystem
