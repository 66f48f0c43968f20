// The daily slots' saved state, read and written straight through the settings store: per slot the
// drawn reward ("store.daily_slots.<id>.roll", JSON {"rewardType": number, "rewardId", "amount"})
// and the purchase mark ("store.daily_slots.<id>.purchased", 0/1). Writes are not committed here:
// the purchase and the refreshes commit them with the rest of their change. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "battle/rewards/RewardEntityData.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::Store {

class DailySlotsStoreGroupDataProvider final {
public:
    static constexpr std::string_view STORE = "store";
    static constexpr std::string_view DAILY_SLOTS = "daily_slots";
    static constexpr std::string_view ROLL = "roll";
    static constexpr std::string_view PURCHASED = "purchased";

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit DailySlotsStoreGroupDataProvider(platform::ISettingsStore& store) : _store(store) {}
    DailySlotsStoreGroupDataProvider(const DailySlotsStoreGroupDataProvider&) = delete;
    DailySlotsStoreGroupDataProvider& operator=(const DailySlotsStoreGroupDataProvider&) = delete;

    // The saved draw of the slot; false when there is none or it is not usable (type NONE, no id, an
    // amount of 0 or less). A record that does not parse is logged and counts as none; the next draw
    // replaces it.
    bool TryGetRoll(std::string_view itemId, project::Rewards::RewardEntityData& reward) const;
    // Saves the reward's type, id and amount as the slot's draw.
    void SetRoll(std::string_view itemId, const project::Rewards::RewardEntityData& reward);
    // Forgets the slot's draw, so it draws again when next asked.
    void ClearRoll(std::string_view itemId);
    // False when never set.
    [[nodiscard]] bool IsPurchased(std::string_view itemId) const;
    void SetPurchased(std::string_view itemId, bool purchased);

    [[nodiscard]] static std::string GetRollKey(std::string_view itemId);
    [[nodiscard]] static std::string GetPurchasedKey(std::string_view itemId);

private:
    platform::ISettingsStore& _store;
};

}  // namespace brevok::Store
