// The targets of every offer: the group holds while every target holds.
#pragma once

#include "offers/trackers/BaseOfferTrackersController.h"
#include "platform/di/Inject.h"

namespace brevok::OfferSystem {

// Fills in what the shared base leaves open: which configs become trackers, where the offer keeps
// them and how their flags combine.
class OfferTargetsController final : public BaseOfferTrackersController {
public:
    using Inject = platform::di::Inject<OfferTrackerProvider&>;
    explicit OfferTargetsController(OfferTrackerProvider& provider) : BaseOfferTrackersController(provider) {}

protected:
    [[nodiscard]] GroupSatisfactionEvaluator SatisfactionPredicate() const override;
    [[nodiscard]] std::vector<std::shared_ptr<IOfferTracker>> CreateTrackers(OfferDefinition& offer) override;
    // Two overloads are needed because the base reads the flag through a const offer, while its
    // other calls take a mutable one.
    [[nodiscard]] OfferTrackerDefinition& GetTrackerDefinition(OfferDefinition& offer) const override;
    [[nodiscard]] const OfferTrackerDefinition& GetTrackerDefinition(
        const OfferDefinition& offer) const override;
};

}  // namespace brevok::OfferSystem
