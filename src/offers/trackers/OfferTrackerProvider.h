// Creates trackers through the composite factory and starts or stops a group of them in order.
#pragma once

#include <memory>
#include <span>

#include "platform/di/Inject.h"

namespace brevok::OfferSystem {

class BaseOfferTrackerConfig;
class IOfferTracker;
class OfferDefinition;
class OfferTrackerCompositeFactory;

class OfferTrackerProvider {
public:
    using Inject = platform::di::Inject<OfferTrackerCompositeFactory&>;
    explicit OfferTrackerProvider(OfferTrackerCompositeFactory& factory) : _factory(factory) {}
    OfferTrackerProvider(const OfferTrackerProvider&) = delete;
    OfferTrackerProvider& operator=(const OfferTrackerProvider&) = delete;

    [[nodiscard]] std::shared_ptr<IOfferTracker> CreateTracker(
        std::shared_ptr<const BaseOfferTrackerConfig> config, OfferDefinition& offer);
    // StartTracking of each tracker in order; the first that throws ends the call with its error.
    void StartTracking(std::span<const std::shared_ptr<IOfferTracker>> trackers);
    void StopTracking(std::span<const std::shared_ptr<IOfferTracker>> trackers);

private:
    OfferTrackerCompositeFactory& _factory;
};

}  // namespace brevok::OfferSystem
