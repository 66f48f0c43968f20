/*
 * Maps offer ids to definitions it does not own, and raises an event just when the map changes.
 */
#include "offers/system/OfferButtonsDisplayRegistry.h"

#include "offers/core/OfferDefinition.h"

namespace brevok::OfferSystem {

void OfferButtonsDisplayRegistry::TryAdd(OfferDefinition& definition) {
    // emplace keeps an existing entry, so a second definition with the same id neither replaces
    // the pointer nor raises the event.
    if (_offers.emplace(definition.Id(), &definition).second) {
        OfferAdded.Invoke(definition);
    }
}

void OfferButtonsDisplayRegistry::TryRemove(OfferDefinition& definition) {
    if (_offers.erase(definition.Id()) > 0) {
        OfferRemoved.Invoke(definition);
    }
}

}  // namespace brevok::OfferSystem
