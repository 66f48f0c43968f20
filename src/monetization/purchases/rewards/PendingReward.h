// A completed (or restored) purchase whose content the game still has to grant. The transaction id
// (empty for records saved before it was kept, and for re-deliveries the library makes itself) ties
// the reward to the store's order, so the order is never granted twice. Plain value.
#pragma once

#include <string>

namespace Quenby::Purchases::Rewards {

struct PendingReward {
    std::string _productId;
    std::string _placement;
    // A fresh purchase that the player made in this flow.
    bool _isSuccessPurchasing = false;
    // Delivered during a restore.
    bool _isRestoring = false;
    std::string _transactionId;
    // Units bought in the transaction (1 for records saved without it).
    int _quantity = 1;

    [[nodiscard]] const std::string& ProductId() const { return _productId; }
    [[nodiscard]] const std::string& Placement() const { return _placement; }
    [[nodiscard]] bool IsSuccessPurchasing() const { return _isSuccessPurchasing; }
    [[nodiscard]] bool IsRestoring() const { return _isRestoring; }
    [[nodiscard]] const std::string& TransactionId() const { return _transactionId; }
    [[nodiscard]] int Quantity() const { return _quantity; }

    friend bool operator==(const PendingReward&, const PendingReward&) = default;
};

}  // namespace Quenby::Purchases::Rewards
