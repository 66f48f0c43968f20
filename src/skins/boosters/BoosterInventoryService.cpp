/*
 * Keeps the held amounts in memory and mirrors them to the settings store as JSON. The service
 * loads the map once, in its constructor, and answers reads from it afterwards. Add and Take check
 * their input and meet in SetAmount, which updates the map, writes it out whole and then raises
 * the event.
 */
#include "skins/boosters/BoosterInventoryService.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/Json.h"

namespace brevok::Boosters {

std::map<std::string, int, std::less<>> BoosterInventoryStorage::Load() {
    std::map<std::string, int, std::less<>> amounts;
    if (!_store.HasKey(Inventory)) {
        return amounts;
    }
    nlohmann::json json;
    // The order of the tests matters: the Entries lookup is reached only once the text has parsed
    // to an object.
    bool valid = platform::Json::TryParse(_store.GetString(Inventory), json, Inventory) && json.is_object() &&
                 json.contains("Entries") && json["Entries"].is_array();
    if (valid) {
        for (const auto& entry : json["Entries"]) {
            // One bad entry rejects the whole inventory, including the entries already read.
            if (!entry.is_object() || !entry.contains("Id") || !entry["Id"].is_string() ||
                !entry.contains("Amount") || !entry["Amount"].is_number_integer() ||
                entry["Amount"].get<int>() <= 0) {
                valid = false;
                break;
            }
            // Repeated ids add up: entries of 2 and 3 for one id load as 5.
            amounts[entry["Id"].get<std::string>()] += entry["Amount"].get<int>();
        }
    }
    if (!valid) {
        platform::Log::Error("BoosterInventoryStorage", "Load",
                             std::string(Inventory) + " holds no valid inventory; reset to empty");
        amounts.clear();
        // Replaces the unreadable text with an empty inventory, so the next load does not fail on
        // it again.
        Save(amounts);
    }
    return amounts;
}

void BoosterInventoryStorage::Save(const std::map<std::string, int, std::less<>>& amounts) {
    // The map's order is the ordinal order of the ids.
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const auto& [id, amount] : amounts) {
        entries.push_back({{"Id", id}, {"Amount", amount}});
    }
    nlohmann::ordered_json json;
    json["Entries"] = std::move(entries);
    // Only sets the value; the store's Save is not called here. GrantOpening relies on this to
    // commit a take together with its grant.
    _store.SetString(Inventory, json.dump());
}

BoosterInventoryService::BoosterInventoryService(platform::ISettingsStore& store) : _storage(store) {
    _amounts = _storage.Load();
}

int BoosterInventoryService::GetAmount(std::string_view boosterId) const {
    auto found = _amounts.find(boosterId);
    return found == _amounts.end() ? 0 : found->second;
}

void BoosterInventoryService::Add(std::string_view boosterId, int amount) {
    if (amount <= 0) {
        throw std::out_of_range("Booster amount must be positive. (amount)");
    }
    SetAmount(boosterId, GetAmount(boosterId) + amount);
}

void BoosterInventoryService::Take(std::string_view boosterId, int amount) {
    if (amount < 1) {
        throw std::out_of_range("Booster amount must be positive. (amount)");
    }
    const int held = GetAmount(boosterId);
    if (amount > held) {
        throw std::logic_error("Booster '" + std::string(boosterId) + "' amount is " + std::to_string(held) +
                               ", but " + std::to_string(amount) + " was requested.");
    }
    SetAmount(boosterId, held - amount);
}

int BoosterInventoryService::TotalAmount() const {
    int total = 0;
    for (const auto& entry : _amounts) {
        total += entry.second;
    }
    return total;
}

void BoosterInventoryService::SetAmount(std::string_view boosterId, int amount) {
    // An own copy of the id stays valid through the erase, even if the view points at the map's
    // key.
    std::string id(boosterId);
    // A zero amount must be erased, not stored, because Load treats amounts of 0 or less as
    // invalid and would reset the whole inventory.
    if (amount == 0) {
        _amounts.erase(id);
    } else {
        _amounts[id] = amount;
    }
    _storage.Save(_amounts);
    // Raised last, so a listener that calls GetAmount already sees the new amount.
    AmountChanged.Invoke(id, amount);
}

}  // namespace brevok::Boosters
