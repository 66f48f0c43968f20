// One group of an offer's live trackers (targets or triggers) with its group observer; created
// empty with the offer and filled when the group's controller sets the offer up.
#pragma once

#include <memory>
#include <vector>

#include "offers/core/IOfferTracker.h"
#include "offers/core/OfferTrackerGroupObserver.h"

namespace brevok::OfferSystem {

class OfferTrackerDefinition {
public:
    OfferTrackerDefinition() = default;
    OfferTrackerDefinition(const OfferTrackerDefinition&) = delete;
    OfferTrackerDefinition& operator=(const OfferTrackerDefinition&) = delete;

    // The trackers in config order; empty until set up.
    [[nodiscard]] const std::vector<std::shared_ptr<IOfferTracker>>& Trackers() const { return _trackers; }
    // The group's observer; null until set up.
    [[nodiscard]] OfferTrackerGroupObserver* TrackerGroupObserver() const {
        return _trackerGroupObserver.get();
    }

    void SetupTrackers(std::vector<std::shared_ptr<IOfferTracker>> trackers) {
        _trackers = std::move(trackers);
    }
    void SetupTrackerGroupObserver(std::unique_ptr<OfferTrackerGroupObserver> observer) {
        _trackerGroupObserver = std::move(observer);
    }
    // Stops and resets every tracker in order, then sets the group flag false and recomputes it.
    void Reset();

private:
    std::vector<std::shared_ptr<IOfferTracker>> _trackers;
    std::unique_ptr<OfferTrackerGroupObserver> _trackerGroupObserver;
};

}  // namespace brevok::OfferSystem
