/*
 * Builds one group of an offer's trackers and forwards later calls to the objects kept in that
 * offer's tracker definition. The flag, the waits and observing go to the group observer, while
 * starting and stopping the trackers goes through the provider, so observing and tracking are
 * switched separately. Setup has to come first, because the waits and the observing calls need the
 * observer it installs.
 */
#include "offers/trackers/BaseOfferTrackersController.h"

#include <cassert>

#include "offers/core/IOfferTracker.h"
#include "offers/core/OfferDefinition.h"
#include "offers/core/OfferTrackerDefinition.h"
#include "offers/trackers/OfferTrackerProvider.h"

namespace brevok::OfferSystem {

namespace {

OfferTrackerGroupObserver& ObserverOf(const OfferTrackerDefinition& definition) {
    assert(definition.TrackerGroupObserver() != nullptr && "BaseOfferTrackersController: offer not set up");
    return *definition.TrackerGroupObserver();
}

}  // namespace

void BaseOfferTrackersController::Setup(OfferDefinition& offer) {
    std::vector<std::shared_ptr<IOfferTracker>> trackers = CreateTrackers(offer);
    // Loading is done before the observer is made, so a saved flag that Load restores raises its
    // change event while this group's observer is not yet listening.
    for (const auto& tracker : trackers) {
        tracker->Load();
    }
    OfferTrackerDefinition& definition = GetTrackerDefinition(offer);
    // The definition has to get its trackers first, since the next statement moves the vector
    // away.
    definition.SetupTrackers(trackers);
    definition.SetupTrackerGroupObserver(
        std::make_unique<OfferTrackerGroupObserver>(std::move(trackers), SatisfactionPredicate()));
}

bool BaseOfferTrackersController::IsSatisfied(const OfferDefinition& offer) const {
    // A missing observer is an expected case here, unlike in the calls that go through ObserverOf.
    const OfferTrackerGroupObserver* observer = GetTrackerDefinition(offer).TrackerGroupObserver();
    return observer != nullptr && observer->IsSatisfied();
}

platform::Task<void> BaseOfferTrackersController::WaitUntilSatisfied(OfferDefinition& offer,
                                                                     platform::CancellationToken token) {
    return ObserverOf(GetTrackerDefinition(offer)).WaitUntilSatisfied(std::move(token));
}

platform::Task<void> BaseOfferTrackersController::WaitUntilUnsatisfied(OfferDefinition& offer,
                                                                       platform::CancellationToken token) {
    return ObserverOf(GetTrackerDefinition(offer)).WaitUntilUnsatisfied(std::move(token));
}

void BaseOfferTrackersController::StartObserving(OfferDefinition& offer) {
    ObserverOf(GetTrackerDefinition(offer)).StartObserving();
}

void BaseOfferTrackersController::StopObserving(OfferDefinition& offer) {
    ObserverOf(GetTrackerDefinition(offer)).StopObserving();
}

void BaseOfferTrackersController::StartTracking(OfferDefinition& offer) {
    _provider.StartTracking(GetTrackerDefinition(offer).Trackers());
}

void BaseOfferTrackersController::StopTracking(OfferDefinition& offer) {
    _provider.StopTracking(GetTrackerDefinition(offer).Trackers());
}

}  // namespace brevok::OfferSystem
