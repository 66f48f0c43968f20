// The factory of one config class and its tracker class: the container builds the tracker (so it
// gets its services), then Setup hands it the config and the offer.
#pragma once

#include <cassert>
#include <memory>

#include "offers/core/IOfferTracker.h"
#include "offers/trackers/IOfferTrackerFactory.h"
#include "platform/di/Container.h"
#include "platform/di/Inject.h"

namespace brevok::OfferSystem {

template <class TConfig, class TTracker>
class OfferTrackerFactory final : public IOfferTrackerFactory {
public:
    using Inject = platform::di::Inject<platform::di::Container&>;
    using Interfaces = platform::di::Interfaces<IOfferTrackerFactory>;
    explicit OfferTrackerFactory(platform::di::Container& instantiator) : _instantiator(instantiator) {}

    [[nodiscard]] bool IsValid(const BaseOfferTrackerConfig& config) const override {
        return dynamic_cast<const TConfig*>(&config) != nullptr;
    }

    [[nodiscard]] std::shared_ptr<IOfferTracker> Create(std::shared_ptr<const BaseOfferTrackerConfig> config,
                                                        OfferDefinition& offer) override {
        std::shared_ptr<const TConfig> typed = std::dynamic_pointer_cast<const TConfig>(std::move(config));
        assert(typed && "OfferTrackerFactory->Create: config of another class");
        std::shared_ptr<TTracker> tracker(_instantiator.template Instantiate<TTracker>());
        tracker->Setup(std::move(typed), offer);
        return tracker;
    }

private:
    platform::di::Container& _instantiator;
};

}  // namespace brevok::OfferSystem
