// Makes the tracker of one config class. One factory per condition type is bound; the composite
// factory asks them in binding order.
#pragma once

#include <memory>

namespace brevok::OfferSystem {

class BaseOfferTrackerConfig;
class IOfferTracker;
class OfferDefinition;

class IOfferTrackerFactory {
public:
    virtual ~IOfferTrackerFactory() = default;
    // True when config is of this factory's config class.
    [[nodiscard]] virtual bool IsValid(const BaseOfferTrackerConfig& config) const = 0;
    // A new tracker with its services, set up with config and offer; config must be valid here.
    [[nodiscard]] virtual std::shared_ptr<IOfferTracker> Create(
        std::shared_ptr<const BaseOfferTrackerConfig> config, OfferDefinition& offer) = 0;
};

}  // namespace brevok::OfferSystem
