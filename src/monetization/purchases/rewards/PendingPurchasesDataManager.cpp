/*
 * Mirrors the saved list in memory: the constructor loads it, lookups read only the memory copy,
 * and each change rewrites the whole list as JSON. Setting that text and committing the store are
 * separate steps, so a caller can pass autoSave false and let a later Save take the change along
 * with others. Order matters, because entries of the same product are told apart only by their
 * position.
 */
#include "monetization/purchases/rewards/PendingPurchasesDataManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/Json.h"

namespace Quenby::Purchases::Rewards {

PendingPurchasesDataManager::PendingPurchasesDataManager(platform::ISettingsStore& store) : _store(store) {
    LoadPurchases();
}

bool PendingPurchasesDataManager::ContainsPurchase(std::string_view productId) const {
    return std::any_of(_purchases.begin(), _purchases.end(),
                       [&](const PendingPurchase& purchase) { return purchase._productId == productId; });
}

bool PendingPurchasesDataManager::TryGetPurchase(std::string_view productId, PendingPurchase& purchase,
                                                 int& index) const {
    for (std::size_t i = 0; i < _purchases.size(); ++i) {
        if (_purchases[i]._productId == productId) {
            purchase = _purchases[i];
            index = static_cast<int>(i);
            return true;
        }
    }
    // Clears both outputs, so a caller that reuses its variables cannot go on with an earlier
    // match.
    purchase = {};
    index = -1;
    return false;
}

// Duplicates are kept on purpose of the count: two starts of one product give two entries, and
// each removal takes one away.
void PendingPurchasesDataManager::AddPurchase(std::string_view productId, std::string_view placement,
                                              bool autoSave) {
    _purchases.push_back({std::string(productId), std::string(placement)});
    SavePurchases(autoSave);
}

void PendingPurchasesDataManager::RemovePurchase(std::string_view productId, bool autoSave) {
    auto found = std::find_if(_purchases.begin(), _purchases.end(), [&](const PendingPurchase& purchase) {
        return purchase._productId == productId;
    });
    // Returns before any Save, even with autoSave set, so a caller cannot count on this call to
    // commit changes it made earlier.
    if (found == _purchases.end()) {
        return;
    }
    // Takes the oldest entry of the product: from A, B, A removing A leaves B, A, and the next
    // lookup of A finds index 1.
    _purchases.erase(found);
    SavePurchases(autoSave);
}

// Building the text can throw, for instance when dump meets a string that is not valid UTF-8. The
// error is logged and not passed on: the memory list keeps the change, while the store keeps its
// previous text.
void PendingPurchasesDataManager::SavePurchases(bool autoSave) {
    try {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const PendingPurchase& purchase : _purchases) {
            list.push_back({{"_productId", purchase._productId}, {"_placement", purchase._placement}});
        }
        _store.SetString(SaveKey, nlohmann::ordered_json{{"_purchases", list}}.dump());
    } catch (const std::exception& error) {
        platform::Log::Error("PendingPurchasesDataManager", "SavePurchases",
                             std::string("[") + error.what() + "]");
        platform::Log::Exception(error);
        // Leaves before the commit, since this list has set nothing new to save.
        return;
    }
    if (autoSave) {
        _store.Save();
    }
}

void PendingPurchasesDataManager::LoadPurchases() {
    // Cleared before the key is checked, so a store without the key gives an empty list instead of
    // keeping the old entries.
    _purchases.clear();
    if (!_store.HasKey(SaveKey)) {
        return;
    }
    try {
        const nlohmann::json record = platform::Json::Read(_store.GetString(SaveKey));
        if (record.is_discarded()) {
            throw std::runtime_error("the saved text is not JSON");
        }
        for (const nlohmann::json& item : record.at("_purchases")) {
            // A missing field becomes an empty string and the entry is kept, but a field of the
            // wrong type throws and discards the whole list.
            _purchases.push_back(
                {item.value("_productId", std::string()), item.value("_placement", std::string())});
        }
    } catch (const std::exception& error) {
        _purchases.clear();
        platform::Log::Error("PendingPurchasesDataManager", "LoadPurchasesInProcess",
                             std::string("[") + error.what() + "]");
    }
}

}  // namespace Quenby::Purchases::Rewards
