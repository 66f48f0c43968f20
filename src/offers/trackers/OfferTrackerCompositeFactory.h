// Hands a config to the first bound factory that takes its class. A config no factory takes is a
// programming error: std::logic_error naming the condition.
#pragma once

#include <memory>
#include <vector>

#include "platform/di/Inject.h"

namespace brevok::OfferSystem {

class BaseOfferTrackerConfig;
class IOfferTracker;
class IOfferTrackerFactory;
class OfferDefinition;

class OfferTrackerCompositeFactory {
public:
    using Inject = platform::di::Inject<std::vector<IOfferTrackerFactory*>>;
    explicit OfferTrackerCompositeFactory(std::vector<IOfferTrackerFactory*> factories)
        : _factories(std::move(factories)) {}
    OfferTrackerCompositeFactory(const OfferTrackerCompositeFactory&) = delete;
    OfferTrackerCompositeFactory& operator=(const OfferTrackerCompositeFactory&) = delete;

    [[nodiscard]] std::shared_ptr<IOfferTracker> Create(std::shared_ptr<const BaseOfferTrackerConfig> config,
                                                        OfferDefinition& offer);

private:
    std::vector<IOfferTrackerFactory*> _factories;
};

}  // namespace brevok::OfferSystem
