/*
 * Keeps the records in a list, in order of registration, with an index from product id to
 * positions in that list. Both are built once from the saved text, and each registration extends
 * both and writes the whole list again. Records are only appended after loading, so the stored
 * positions stay valid.
 */
#include "monetization/purchases/registry/IAPPurchaseRegistry.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/Json.h"

namespace brevok::IAPs::Registry {

IAPPurchaseRegistry::IAPPurchaseRegistry(platform::ISettingsStore& store) : _store(store) {
    const std::string saved = _store.GetString(SaveKey);
    if (saved.empty()) {
        return;
    }
    const nlohmann::json record = platform::Json::Read(saved);
    try {
        if (record.is_discarded()) {
            // Thrown so that text that is not JSON takes the same path as a missing key or a wrong
            // type.
            throw std::runtime_error("the saved text is not JSON");
        }
        for (const nlohmann::json& item : record.at("Items")) {
            IAPPurchaseRecord purchase;
            purchase.Setup(item.at("_productId").get<std::string>(),
                           item.at("_transactionId").get<std::string>(), item.at("_quantity").get<int>());
            _purchaseRecords.push_back(std::move(purchase));
        }
    } catch (const std::exception& error) {
        // Loading is all or nothing: if the third of three items has no "_quantity", the two
        // already read are dropped as well.
        _purchaseRecords.clear();
        platform::Log::Error("IAPPurchaseRegistry", "Load", std::string("[") + error.what() + "]");
    }
    // Runs after the catch, so a failed load leaves the index as empty as the list.
    for (std::size_t i = 0; i < _purchaseRecords.size(); ++i) {
        _purchasesByProductId[_purchaseRecords[i].ProductId()].push_back(i);
    }
}

bool IAPPurchaseRegistry::IsPurchased(std::string_view productId) const {
    // Finding the key is enough, because each key is created together with its first position.
    return _purchasesByProductId.find(productId) != _purchasesByProductId.end();
}

bool IAPPurchaseRegistry::TryRegisterPurchase(const Quenby::Purchases::PaymentData& payment) {
    auto found = _purchasesByProductId.find(payment.ProductId);
    if (found != _purchasesByProductId.end() &&
        std::any_of(found->second.begin(), found->second.end(), [&](std::size_t index) {
            // Only this product's records are compared, so one transaction id may be registered
            // under two different products.
            return _purchaseRecords[index].TransactionId() == payment.TransactionId;
        })) {
        return false;
    }
    IAPPurchaseRecord record;
    record.Setup(payment.ProductId, payment.TransactionId, payment.Quantity);
    _purchaseRecords.push_back(record);
    // The new record is the last one: with 4 records before, its position is 4.
    _purchasesByProductId[payment.ProductId].push_back(_purchaseRecords.size() - 1);
    Save();
    // Subscribers run after the record is listed and written, so they can already query it. They
    // get the local copy, which stays valid even if a handler registers another purchase and the
    // list reallocates.
    PurchaseRegistered.Invoke(record);
    return true;
}

void IAPPurchaseRegistry::Save() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const IAPPurchaseRecord& record : _purchaseRecords) {
        list.push_back({{"_productId", record.ProductId()},
                        {"_transactionId", record.TransactionId()},
                        {"_quantity", record.Quantity()}});
    }
    _store.SetString(SaveKey, nlohmann::ordered_json{{"Items", list}}.dump());
}

}  // namespace brevok::IAPs::Registry
