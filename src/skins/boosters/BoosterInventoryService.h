// The held booster packs: a count per booster id (an id at 0 is removed), saved whole as
// "skins_boosters.inventory" = {"Entries": [{"Id", "Amount"}]} sorted by id at every change.
// A saved record that does not parse is logged and replaced by an empty inventory. Writes go to
// the store at once; the rewards collector commits a grant.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "economy/rewards/RewardSeams.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::Boosters {

class BoosterInventoryStorage {
public:
    static constexpr std::string_view Inventory = "skins_boosters.inventory";
    explicit BoosterInventoryStorage(platform::ISettingsStore& store) : _store(store) {}
    [[nodiscard]] std::map<std::string, int, std::less<>> Load();
    void Save(const std::map<std::string, int, std::less<>>& amounts);

private:
    platform::ISettingsStore& _store;
};

class BoosterInventoryService final : public project::Rewards::IBoosterInventory {
public:
    using Interfaces = platform::di::Interfaces<project::Rewards::IBoosterInventory>;
    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit BoosterInventoryService(platform::ISettingsStore& store);
    BoosterInventoryService(const BoosterInventoryService&) = delete;
    BoosterInventoryService& operator=(const BoosterInventoryService&) = delete;

    [[nodiscard]] int GetAmount(std::string_view boosterId) const;
    // amount must be above 0 (std::out_of_range "Booster amount must be positive." otherwise).
    void Add(std::string_view boosterId, int amount) override;
    // amount must be 1 to the held count (std::out_of_range / std::logic_error otherwise).
    void Take(std::string_view boosterId, int amount);
    void TakeOne(std::string_view boosterId) { Take(boosterId, 1); }
    [[nodiscard]] bool HasAny() const { return !_amounts.empty(); }
    [[nodiscard]] int TotalAmount() const;

    platform::Event<const std::string&, int> AmountChanged;

private:
    void SetAmount(std::string_view boosterId, int amount);

    BoosterInventoryStorage _storage;
    std::map<std::string, int, std::less<>> _amounts;
};

}  // namespace brevok::Boosters
