// The definitions of the session's active offers, in config order; owns them.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "offers/core/OfferDefinition.h"

namespace brevok::OfferSystem {

class OfferDefinitionsCollection {
public:
    [[nodiscard]] const std::vector<std::unique_ptr<OfferDefinition>>& OfferDefinitions() const {
        return _offerDefinitions;
    }
    void SetCollection(std::vector<std::unique_ptr<OfferDefinition>> definitions) {
        _offerDefinitions = std::move(definitions);
    }
    void Clear() { _offerDefinitions.clear(); }
    // The first definition whose config id equals offerId exactly; null when none.
    [[nodiscard]] OfferDefinition* GetById(std::string_view offerId) const;

private:
    std::vector<std::unique_ptr<OfferDefinition>> _offerDefinitions;
};

}  // namespace brevok::OfferSystem
