// The offers that currently have a menu button (those in their display period), by offer id.
#pragma once

#include <map>
#include <string>

#include "platform/core/Event.h"

namespace brevok::OfferSystem {

class OfferDefinition;

class OfferButtonsDisplayRegistry {
public:
    OfferButtonsDisplayRegistry() = default;
    OfferButtonsDisplayRegistry(const OfferButtonsDisplayRegistry&) = delete;
    OfferButtonsDisplayRegistry& operator=(const OfferButtonsDisplayRegistry&) = delete;

    // Adds the offer and raises OfferAdded when its id is not listed yet.
    void TryAdd(OfferDefinition& definition);
    // Removes the offer and raises OfferRemoved when its id is listed.
    void TryRemove(OfferDefinition& definition);
    [[nodiscard]] const std::map<std::string, OfferDefinition*>& Offers() const { return _offers; }

    platform::Event<OfferDefinition&> OfferAdded;
    platform::Event<OfferDefinition&> OfferRemoved;

private:
    std::map<std::string, OfferDefinition*> _offers;
};

}  // namespace brevok::OfferSystem
