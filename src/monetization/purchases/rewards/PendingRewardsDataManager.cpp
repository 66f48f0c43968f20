/*
 * Keeps the rewards still to be granted in memory and in the settings store, and announces each
 * new one through Added. The constructor loads the saved list; every change rewrites it in full,
 * and autoSave decides whether the store is committed at once. A reward is listed and written
 * before its event fires, so a handler can pass it straight to CommitReward, which finds and
 * removes it by value.
 */
#include "monetization/purchases/rewards/PendingRewardsDataManager.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/Json.h"

namespace Quenby::Purchases::Rewards {

PendingRewardsDataManager::PendingRewardsDataManager(platform::ISettingsStore& store) : _store(store) {
    LoadPurchases();
}

// The range is checked by assert alone, which is compiled out when NDEBUG is defined, so the
// caller must stay below PurchasesCount. The reference points into the vector and may dangle after
// an add or a removal.
const PendingReward& PendingRewardsDataManager::GetPurchase(int index) const {
    assert(index >= 0 && index < PurchasesCount() && "PendingRewardsDataManager: index out of range");
    return _items[static_cast<std::size_t>(index)];
}

bool PendingRewardsDataManager::TryFindTransaction(std::string_view productId, std::string_view transactionId,
                                                   PendingReward& reward, int& index) const {
    // Records without an order all share the empty id, so matching on it could return the reward
    // of another delivery. When nothing is found, reward and index keep the caller's values.
    if (transactionId.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i]._productId == productId && _items[i]._transactionId == transactionId) {
            reward = _items[i];
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

void PendingRewardsDataManager::AddPurchase(const PendingReward& reward, bool autoSave) {
    _items.push_back(reward);
    // Must come before the event: a handler that commits the reward rewrites the list without it,
    // and saving afterwards would be too late for a kill in between.
    SavePurchases(autoSave);
    // A copy: a handler may remove the record while it is being told about it.
    const PendingReward added = reward;
    Added.Invoke(added);
}

void PendingRewardsDataManager::AddPurchase(std::string_view productId, std::string_view placement,
                                            bool isSuccessPurchasing, bool isRestoring, bool autoSave) {
    // The transaction id stays empty and the quantity 1, so TryFindTransaction never finds a
    // reward added this way.
    PendingReward reward;
    reward._productId = std::string(productId);
    reward._placement = std::string(placement);
    reward._isSuccessPurchasing = isSuccessPurchasing;
    reward._isRestoring = isRestoring;
    AddPurchase(reward, autoSave);
}

// An index outside the list is ignored, with no write and no commit. Later records move down by
// one: after removing 0 from three, the former 2 is at 1, so indexes held from before are no
// longer valid.
void PendingRewardsDataManager::RemovePurchase(int index, bool autoSave) {
    if (index < 0 || index >= PurchasesCount()) {
        return;
    }
    _items.erase(_items.begin() + index);
    SavePurchases(autoSave);
}

bool PendingRewardsDataManager::RemovePurchase(const PendingReward& reward, bool autoSave) {
    // Compares all six fields, so the caller needs an unchanged copy; one with another placement
    // or quantity does not match. Among equal records only the first is removed.
    auto found = std::find(_items.begin(), _items.end(), reward);
    if (found == _items.end()) {
        return false;
    }
    _items.erase(found);
    SavePurchases(autoSave);
    return true;
}

// A failure while building the JSON is logged and ends the call without a commit. Memory then runs
// ahead of the store until a later save succeeds, and a restart brings back the last text that was
// set and committed.
void PendingRewardsDataManager::SavePurchases(bool autoSave) {
    try {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const PendingReward& reward : _items) {
            list.push_back({{"_productId", reward._productId},
                            {"_placement", reward._placement},
                            {"_isSuccessPurchasing", reward._isSuccessPurchasing},
                            {"_isRestoring", reward._isRestoring},
                            {"_transactionId", reward._transactionId},
                            {"_quantity", reward._quantity}});
        }
        _store.SetString(SaveKey, nlohmann::ordered_json{{"_items", list}}.dump());
    } catch (const std::exception& error) {
        platform::Log::Error("PendingRewardsDataManager", "SavePurchases",
                             std::string("[") + error.what() + "]");
        platform::Log::Exception(error);
        return;
    }
    if (autoSave) {
        _store.Save();
    }
}

// Added does not fire for loaded records, so rewards left from an earlier run have to be picked up
// from the list itself.
void PendingRewardsDataManager::LoadPurchases() {
    _items.clear();
    if (!_store.HasKey(SaveKey)) {
        return;
    }
    try {
        const nlohmann::json record = platform::Json::Read(_store.GetString(SaveKey));
        if (record.is_discarded()) {
            throw std::runtime_error("the saved text is not JSON");
        }
        for (const nlohmann::json& item : record.at("_items")) {
            PendingReward reward;
            reward._productId = item.value("_productId", std::string());
            reward._placement = item.value("_placement", std::string());
            reward._isSuccessPurchasing = item.value("_isSuccessPurchasing", false);
            reward._isRestoring = item.value("_isRestoring", false);
            // Records saved before orders were tracked have neither.
            reward._transactionId = item.value("_transactionId", std::string());
            // The default covers only a missing field; a value that is not a number throws and
            // ends the load.
            reward._quantity = item.value("_quantity", 1);
            _items.push_back(std::move(reward));
        }
    } catch (const std::exception& error) {
        // Keeps the load all or nothing. The saved text is not touched here, so it stays in the
        // store until the next change writes a new list over it.
        _items.clear();
        platform::Log::Error("PendingRewardsDataManager", "LoadPurchasesInProcess",
                             std::string("[") + error.what() + "]");
    }
}

}  // namespace Quenby::Purchases::Rewards
