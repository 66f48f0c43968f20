// Makes an offer's lifecycle through the container and sets it up for the offer.
#pragma once

#include <memory>

#include "platform/di/Inject.h"

namespace platform::di {
class Container;
}

namespace brevok::OfferSystem {

class OfferDefinition;
class OfferLifecycle;

class OfferLifecycleFactory {
public:
    using Inject = platform::di::Inject<platform::di::Container&>;
    explicit OfferLifecycleFactory(platform::di::Container& container) : _container(container) {}
    OfferLifecycleFactory(const OfferLifecycleFactory&) = delete;
    OfferLifecycleFactory& operator=(const OfferLifecycleFactory&) = delete;

    [[nodiscard]] std::unique_ptr<OfferLifecycle> Create(OfferDefinition& definition);

private:
    platform::di::Container& _container;
};

}  // namespace brevok::OfferSystem
