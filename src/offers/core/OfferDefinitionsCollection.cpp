#include "offers/core/OfferDefinitionsCollection.h"

namespace brevok::OfferSystem {

OfferDefinition* OfferDefinitionsCollection::GetById(std::string_view offerId) const {
    for (const auto& definition : _offerDefinitions) {
        if (definition->Id() == offerId) {
            return definition.get();
        }
    }
    return nullptr;
}

}  // namespace brevok::OfferSystem
