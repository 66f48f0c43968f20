// Every authored offer config, in authoring order; the offers sheet fills them at start-up.
#pragma once

#include <vector>

#include "offers/core/OfferConfig.h"
#include "platform/di/Inject.h"

namespace brevok::OfferSystem {

class OffersRepository {
public:
    using Inject = platform::di::Inject<std::vector<OfferConfig>&>;
    explicit OffersRepository(std::vector<OfferConfig>& offers) : _offers(offers) {}
    OffersRepository(const OffersRepository&) = delete;
    OffersRepository& operator=(const OffersRepository&) = delete;

    [[nodiscard]] std::vector<OfferConfig>& GetAllOffers() const { return _offers; }

private:
    std::vector<OfferConfig>& _offers;
};

}  // namespace brevok::OfferSystem
