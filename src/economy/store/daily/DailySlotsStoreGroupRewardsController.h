// Draws the daily slots' rewards. A slot draws one of its weighted entries among those that can be
// granted now (fragments always; a consumable only when its bonus is unlocked at the player's
// level), keeping their weights, and resolves it into a reward: fragments of a droppable skin of
// the entry's rarity (any droppable skin when none of that rarity can drop), or units of the named
// bonus (any bonus when none is named). The draw is saved as the slot's roll. A slot with no
// entry that can be granted draws nothing: the renewal logs its id and it shows locked until it
// draws again. Its generator comes from the run's seed when there is one. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/bonuses/BonusesService.h"
#include "battle/progress/ILevelProvider.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "economy/store/StoreItemsConfig.h"
#include "economy/store/daily/DailySlotsStoreGroupDataProvider.h"
#include "economy/store/daily/IDailySlotsSkinsSource.h"
#include "platform/core/Random.h"

namespace brevok::Store {

// The run's seed (`--seed`), when it has one: the slots then draw the same for every run of it.
struct DailySlotsRandomSeed {
    std::optional<std::uint64_t> RunSeed;
};

class DailySlotsStoreGroupRewardsController final {
public:
    using Inject = platform::di::Inject<IDailySlotsSkinsSource&, DailySlotsStoreGroupDataProvider&,
                                        StoreItemsConfig&, Bonuses::BonusesService&,
                                        project::Rewards::RewardsEntitiesProvider&,
                                        Gameplays::ILevelProvider&, DailySlotsRandomSeed>;
    DailySlotsStoreGroupRewardsController(IDailySlotsSkinsSource& skins,
                                          DailySlotsStoreGroupDataProvider& dataProvider,
                                          StoreItemsConfig& storeItems, Bonuses::BonusesService& bonuses,
                                          project::Rewards::RewardsEntitiesProvider& rewards,
                                          Gameplays::ILevelProvider& level, DailySlotsRandomSeed seed);
    DailySlotsStoreGroupRewardsController(const DailySlotsStoreGroupRewardsController&) = delete;
    DailySlotsStoreGroupRewardsController& operator=(const DailySlotsStoreGroupRewardsController&) = delete;

    // The slot's reward: its valid saved draw unless reset, else a new draw, saved. A slot that can
    // draw nothing gives the empty record (type NONE) and keeps no draw, so it draws again when next
    // asked; a renewal (reset) logs it. Throws
    // std::invalid_argument for an id no slot has.
    project::Rewards::RewardEntityData GetRollForItem(std::string_view itemId, bool reset);
    // The first slot whose id equals itemId ignoring case; throws std::invalid_argument for none.
    [[nodiscard]] const DailySlotConfig& FindSlotConfig(std::string_view itemId) const;
    // One entry of the slot drawn among the entries that can be granted, by weight; false when the
    // slot has none with a positive weight.
    bool TryRollReward(const DailySlotConfig& slot, DailySlotRewardEntry& entry);
    // The entry a roll r in [0, total weight) lands on: the first whose running weight sum exceeds r,
    // so entries of weight 0 are never drawn; nullptr when r falls outside.
    [[nodiscard]] static const DailySlotRewardEntry* EntryForRoll(
        std::span<const DailySlotRewardEntry* const> entries, int r);

    [[nodiscard]] bool IsValidRewardEntry(const DailySlotRewardEntry& entry) const;
    [[nodiscard]] bool IsValidConsumableRewardEntry(const DailySlotRewardEntry& entry) const;
    [[nodiscard]] static bool IsValidSkinFragmentsRewardEntry(const DailySlotRewardEntry&) { return true; }
    // The reward an entry gives; the empty record when it cannot be made (no droppable skin, an
    // unknown bonus). Throws std::out_of_range for a type other than fragments or consumable.
    project::Rewards::RewardEntityData ResolveReward(const DailySlotRewardEntry& entry);
    project::Rewards::RewardEntityData ResolveSkinFragments(const DailySlotRewardEntry& entry);
    project::Rewards::RewardEntityData ResolveConsumable(const DailySlotRewardEntry& entry);

private:
    IDailySlotsSkinsSource& _skins;
    DailySlotsStoreGroupDataProvider& _dataProvider;
    StoreItemsConfig& _storeItems;
    Bonuses::BonusesService& _bonuses;
    project::Rewards::RewardsEntitiesProvider& _rewards;
    Gameplays::ILevelProvider& _level;
    platform::Random _random;
    // Reused between draws.
    std::vector<const DailySlotRewardEntry*> _candidates;
    std::vector<std::string> _skinIds;
};

}  // namespace brevok::Store
