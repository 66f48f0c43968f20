/*
 * Holds the granted orders in memory, read from the settings store on construction and written
 * back as a whole by each successful Add. Contains searches only the memory list, so an order
 * counts as granted as soon as Add returns, before anything is committed. Add never calls Save,
 * which leaves the moment of the commit to its caller.
 */
#include "monetization/purchases/rewards/AppliedTransactionsLedger.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/Json.h"

namespace Quenby::Purchases::Rewards {

AppliedTransactionsLedger::AppliedTransactionsLedger(platform::ISettingsStore& store) : _store(store) {
    if (!_store.HasKey(SaveKey)) {
        return;
    }
    try {
        const nlohmann::json record = platform::Json::Read(_store.GetString(SaveKey));
        if (record.is_discarded()) {
            throw std::runtime_error("the saved text is not JSON");
        }
        for (const nlohmann::json& item : record.at("Items")) {
            // at() throws when a key is missing, so an incomplete item ends the load instead of
            // entering an order with an empty id.
            _entries.push_back(
                {item.at("_productId").get<std::string>(), item.at("_transactionId").get<std::string>()});
        }
    } catch (const std::exception& error) {
        // Drops the items read before the failure too: if the third of three is broken, the list
        // ends up empty, not two long.
        _entries.clear();
        platform::Log::Error("AppliedTransactionsLedger", "Load", std::string("[") + error.what() + "]");
    }
}

bool AppliedTransactionsLedger::IsTracked(std::string_view transactionId) {
    return !transactionId.empty() && transactionId != EmulationTransactionId;
}

// Both ids have to match, so one transaction that covers two products needs an entry for each.
bool AppliedTransactionsLedger::Contains(std::string_view productId, std::string_view transactionId) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return entry._productId == productId && entry._transactionId == transactionId;
    });
}

bool AppliedTransactionsLedger::Add(std::string_view productId, std::string_view transactionId) {
    if (!IsTracked(transactionId) || Contains(productId, transactionId)) {
        return false;
    }
    _entries.push_back({std::string(productId), std::string(transactionId)});
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Entry& entry : _entries) {
        list.push_back({{"_productId", entry._productId}, {"_transactionId", entry._transactionId}});
    }
    _store.SetString(SaveKey, nlohmann::ordered_json{{"Items", list}}.dump());
    return true;
}

}  // namespace Quenby::Purchases::Rewards
