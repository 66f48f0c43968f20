// One completed purchase as the game's registry keeps it. Plain value.
#pragma once

#include <string>

namespace brevok::IAPs::Registry {

// Setup replaces all three fields together; before it, the ids are empty and the quantity is 0.
// Nothing is checked here, since keeping a transaction unique within its product is the registry's
// work.
struct IAPPurchaseRecord {
    std::string _productId;
    std::string _transactionId;
    int _quantity = 0;

    [[nodiscard]] const std::string& ProductId() const { return _productId; }
    [[nodiscard]] const std::string& TransactionId() const { return _transactionId; }
    [[nodiscard]] int Quantity() const { return _quantity; }
    void Setup(std::string productId, std::string transactionId, int quantity) {
        _productId = std::move(productId);
        _transactionId = std::move(transactionId);
        _quantity = quantity;
    }

    // Compares all three fields, the quantity included.
    friend bool operator==(const IAPPurchaseRecord&, const IAPPurchaseRecord&) = default;
};

}  // namespace brevok::IAPs::Registry
