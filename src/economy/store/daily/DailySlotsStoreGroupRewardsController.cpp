/*
 * Turns a slot's weighted entries into one concrete reward and remembers it. GetRollForItem
 * returns the saved draw, or filters the entries by what can be granted, picks one by weight,
 * resolves it to a skin or bonus and saves the result. The data provider holds the draws between
 * calls, while one generator serves both the weighted pick and the choice of skin or bonus. With a
 * run seed, results therefore depend on the order in which slots are drawn.
 */
#include "economy/store/daily/DailySlotsStoreGroupRewardsController.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "app/random/RandomExtensions.h"
#include "battle/rewards/EBonusType.h"
#include "platform/core/Log.h"

namespace brevok::Store {
namespace {

using project::Rewards::ERewardType;
using project::Rewards::RewardEntityData;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

platform::Random MakeRandom(const DailySlotsRandomSeed& seed) {
    // The label is part of the derived seed, so changing it changes the draws of every seeded run.
    return seed.RunSeed ? platform::Random(platform::Random::DeriveSeed(*seed.RunSeed, "DailySlots"))
                        : app::RandomExtensions::CreateGenerator();
}

}  // namespace

DailySlotsStoreGroupRewardsController::DailySlotsStoreGroupRewardsController(
    IDailySlotsSkinsSource& skins, DailySlotsStoreGroupDataProvider& dataProvider, StoreItemsConfig& storeItems,
    Bonuses::BonusesService& bonuses, project::Rewards::RewardsEntitiesProvider& rewards,
    Gameplays::ILevelProvider& level, DailySlotsRandomSeed seed)
    : _skins(skins),
      _dataProvider(dataProvider),
      _storeItems(storeItems),
      _bonuses(bonuses),
      _rewards(rewards),
      _level(level),
      _random(MakeRandom(seed)) {}

RewardEntityData DailySlotsStoreGroupRewardsController::GetRollForItem(std::string_view itemId, bool reset) {
    RewardEntityData reward;
    // A usable saved draw returns before the config is looked up, so it outlasts changes to the
    // slot's entries or the player's level until a reset.
    if (!reset && _dataProvider.TryGetRoll(itemId, reward)) {
        return reward;
    }
    // The lookup comes before ClearRoll, so an unknown id throws without touching the store.
    const DailySlotConfig& slot = FindSlotConfig(itemId);
    // A slot that draws nothing keeps no older draw either: it shows locked until it draws again.
    _dataProvider.ClearRoll(itemId);
    DailySlotRewardEntry entry;
    // A renewal reports the empty slot; the shows between renewals try again quietly.
    if (!TryRollReward(slot, entry)) {
        if (reset) {
            platform::Log::Error("DailySlotsStoreGroupRewardsController", "GetRollForItem",
                                 "Daily slot '" + std::string(itemId) +
                                     "' has no entry that can be drawn now; it stays locked until it draws again");
        }
        return {};
    }
    reward = ResolveReward(entry);
    // An entry can pass the filter and still give nothing, as when no skin can drop. The old draw
    // is already gone by now, so the slot stays without one.
    if (reward.RewardType == ERewardType::NONE) {
        if (reset) {
            platform::Log::Error("DailySlotsStoreGroupRewardsController", "GetRollForItem",
                                 "Daily slot '" + std::string(itemId) + "' drew a reward that cannot be made; " +
                                     "it stays locked until it draws again");
        }
        return {};
    }
    // Only a finished reward is saved, so later calls without reset repeat it instead of drawing
    // again.
    _dataProvider.SetRoll(itemId, reward);
    return reward;
}

// The result refers into the store config and is valid only as long as that slot list stays in
// place.
const DailySlotConfig& DailySlotsStoreGroupRewardsController::FindSlotConfig(std::string_view itemId) const {
    for (const DailySlotConfig& slot : _storeItems.DailySlots().Slots()) {
        if (EqualsIgnoringCase(slot.ItemId, itemId)) {
            return slot;
        }
    }
    throw std::invalid_argument("No daily slot config for itemId=" + std::string(itemId));
}

bool DailySlotsStoreGroupRewardsController::TryRollReward(const DailySlotConfig& slot,
                                                          DailySlotRewardEntry& entry) {
    // Drawing among the qualifying entries alone gives each the odds it had of being the first
    // qualifying draw, and ends even when none qualifies.
    _candidates.clear();
    int total = 0;
    for (const DailySlotRewardEntry& candidate : slot.Rewards) {
        // With weights 50, 30 and 20 and the first entry locked, total is 50: the second wins for
        // rolls 0 to 29 (60%) and the third for 30 to 49 (40%), the same 3:2 ratio as before.
        if (candidate.Weight > 0 && IsValidRewardEntry(candidate)) {
            // These point into slot.Rewards and are used only during this call; the next draw
            // clears them.
            _candidates.push_back(&candidate);
            total += candidate.Weight;
        }
    }
    // Stops before the generator is asked for a number from an empty range.
    if (total <= 0) {
        return false;
    }
    const DailySlotRewardEntry* drawn = EntryForRoll(_candidates, _random.Range(0, total));
    if (drawn == nullptr) {
        return false;
    }
    entry = *drawn;
    return true;
}

const DailySlotRewardEntry* DailySlotsStoreGroupRewardsController::EntryForRoll(
    std::span<const DailySlotRewardEntry* const> entries, int r) {
    // Without this check a negative r would be below the first sum and pick the first entry, even
    // one of weight 0.
    if (r < 0) {
        return nullptr;
    }
    int sum = 0;
    for (const DailySlotRewardEntry* entry : entries) {
        // Weights 30, 0 and 20 give sums 30, 30 and 50: r = 29 takes the first entry, r = 30 the
        // third, and r = 50 none. A negative weight counts as 0, so the sum never falls.
        sum += std::max(0, entry->Weight);
        if (r < sum) {
            return entry;
        }
    }
    return nullptr;
}

bool DailySlotsStoreGroupRewardsController::IsValidRewardEntry(const DailySlotRewardEntry& entry) const {
    switch (entry.RewardType) {
        case ERewardType::SKIN_FRAGMENTS:
            return IsValidSkinFragmentsRewardEntry(entry);
        case ERewardType::CONSUMABLE:
            return IsValidConsumableRewardEntry(entry);
        // Other types are filtered out here, which keeps a draw from reaching the throw in
        // ResolveReward. A new reward type needs a case in both switches.
        default:
            return false;
    }
}

bool DailySlotsStoreGroupRewardsController::IsValidConsumableRewardEntry(const DailySlotRewardEntry& entry) const {
    const int level = _level.AbsoluteLevelNum();
    // With no bonus named, the entry qualifies as soon as one bonus is available at this level.
    if (entry.Target.empty()) {
        return !_bonuses.GetAvailableBonuses(level).empty();
    }
    // The initial value is a placeholder: the && chain reads type only after the parse has
    // succeeded.
    Bonuses::EBonusType type = Bonuses::EBonusType::EXTRA_BASE;
    return Bonuses::BonusTypeExtensions::TryParseExact(entry.Target, type) && _bonuses.HasBonus(type) &&
           _bonuses.IsUnlocked(level, type);
}

RewardEntityData DailySlotsStoreGroupRewardsController::ResolveReward(const DailySlotRewardEntry& entry) {
    switch (entry.RewardType) {
        case ERewardType::CONSUMABLE:
            return ResolveConsumable(entry);
        case ERewardType::SKIN_FRAGMENTS:
            return ResolveSkinFragments(entry);
        default:
            throw std::out_of_range("RewardType: Unsupported daily slot reward type.");
    }
}

RewardEntityData DailySlotsStoreGroupRewardsController::ResolveSkinFragments(const DailySlotRewardEntry& entry) {
    _skins.GetDroppableSkins(_skinIds);
    if (!entry.Target.empty()) {
        // The filter works on a copy, so an unknown rarity, or one with no droppable skin, leaves
        // the full list in _skinIds to choose from.
        std::vector<std::string> ofRarity = _skinIds;
        if (_skins.TryKeepRarity(ofRarity, entry.Target) && !ofRarity.empty()) {
            _skinIds = std::move(ofRarity);
        }
    }
    RewardEntityData reward;
    // Fragment entries always pass the validity filter, so an empty skin list first shows here.
    // The empty reward makes GetRollForItem leave the slot locked.
    if (_skinIds.empty()) {
        return reward;
    }
    const std::string& skinId = _skinIds[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_skinIds.size())))];
    (void)_rewards.TryParseSkinFragmentsReward(skinId, entry.Amount, reward);
    return reward;
}

RewardEntityData DailySlotsStoreGroupRewardsController::ResolveConsumable(const DailySlotRewardEntry& entry) {
    std::string bonusId = entry.Target;
    if (bonusId.empty()) {
        const auto bonuses = _bonuses.Bonuses();
        if (bonuses.empty()) {
            return {};
        }
        const Bonuses::IBonus* bonus = bonuses[static_cast<std::size_t>(_random.Range(0, static_cast<int>(bonuses.size())))];
        bonusId = std::string(Bonuses::BonusTypeExtensions::MemberName(bonus->BonusType()));
    }
    // The parse result is not tested here; GetRollForItem judges the outcome by the reward's type.
    RewardEntityData reward;
    (void)_rewards.TryParseConsumableReward(bonusId, entry.Amount, reward);
    return reward;
}

}  // namespace brevok::Store
