// A purchase started and not yet finished, with the placement it was started for. Plain value.
#pragma once

#include <string>

namespace Quenby::Purchases::Rewards {

struct PendingPurchase {
    std::string _productId;
    std::string _placement;

    [[nodiscard]] const std::string& ProductId() const { return _productId; }
    [[nodiscard]] const std::string& Placement() const { return _placement; }

    friend bool operator==(const PendingPurchase&, const PendingPurchase&) = default;
};

}  // namespace Quenby::Purchases::Rewards
