/*
 * Turns reward records into calls on the services that hold currencies, skins, boosters, bonuses
 * and sticker packs. Both public entry points follow the same path: Validate, then Grant per
 * record, then the skin-card summary, then one Save. Validate has to come before the first Grant,
 * because Grant changes services at once and nothing here undoes a change.
 */
#include "economy/rewards/RewardsCollector.h"

#include "economy/rewards/RewardsEntitiesProvider.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "services/analytics/events/CollectorAnalytics.h"

namespace project::Rewards {

// Looks at the type, and for boosters at the amount; unknown ids and negative amounts of other
// types pass here and are dealt with in Grant. NONE and NO_ADS land in the default branch, so one
// such record blocks its whole list. error is written only when the result is false.
bool RewardsCollector::IsGrantable(const RewardEntityData& reward, std::string& error) {
    switch (reward.RewardType) {
        case ERewardType::CURRENCY:
        case ERewardType::CURRENCY_BY_LEVEL:
        case ERewardType::SKIN:
        case ERewardType::SKIN_FRAGMENTS:
        case ERewardType::CONSUMABLE:
        case ERewardType::STICKERS_PACK:
            return true;
        case ERewardType::SKINS_BOOSTER:
            if (reward.RewardAmount > 0) {
                return true;
            }
            error = "Booster amount must be positive. (amount " + std::to_string(reward.RewardAmount) +
                    ", booster '" + reward.RewardId + "')";
            return false;
        default:
            error = "Unsupported reward type '" + RewardTypeExtensions::MemberName(reward.RewardType) +
                    "' for reward id '" + reward.RewardId + "' (argument out of range)";
            return false;
    }
}

bool RewardsCollector::Validate(std::span<const RewardEntityData> rewards) const {
    std::string error;
    for (const RewardEntityData& reward : rewards) {
        if (!IsGrantable(reward, error)) {
            platform::Log::Error("RewardsCollector", "CollectRewards",
                                 error + "; nothing of the list was granted");
            return false;
        }
    }
    return true;
}

bool RewardsCollector::CollectRewards(std::span<const RewardEntityData> rewards,
                                      std::string_view resourceType, std::string_view resourceId,
                                      int resourceAmount, std::string_view placement) {
    if (!Validate(rewards)) {
        return false;
    }
    // An empty list passes Validate and counts as success, but returns before Save, so changes the
    // caller left in the store are not committed by this call.
    if (rewards.empty()) {
        return true;
    }
    // The result of Grant is ignored on purpose of the list rule: a record refused for its amount
    // does not stop the later ones, and the call still returns true.
    for (const RewardEntityData& reward : rewards) {
        Grant(reward, resourceType, resourceId, resourceAmount, placement);
    }
    _analytics.TrackAllSkinsFragments(rewards);
    // Save comes after the loop and the summary; saving inside the loop would let a crash keep
    // part of a grant.
    _store.Save();
    return true;
}

bool RewardsCollector::CollectReward(const RewardEntityData& reward, std::string_view resourceType,
                                     std::string_view resourceId, int resourceAmount,
                                     std::string_view placement) {
    if (!Validate({&reward, 1})) {
        return false;
    }
    // The summary and Save run even when the amount was refused: the summary skips amounts of 0 or
    // below, and Save still commits what the caller set beforehand.
    const bool granted = Grant(reward, resourceType, resourceId, resourceAmount, placement);
    _analytics.TrackAllSkinsFragments(reward);
    _store.Save();
    return granted;
}

// missingText is the start of the error logged for an unknown id. Nothing is returned, so Grant
// cannot tell a missing currency from an earned one.
void RewardsCollector::CollectCurrency(std::string_view id, int amount, std::string_view missingText,
                                       std::string_view resourceType, std::string_view resourceId,
                                       std::string_view placement) {
    Quenby::Currencies::Currency* currency = _currencies.GetCurrency(id);
    if (currency == nullptr) {
        platform::Log::Error("RewardsService", "CollectCurrency",
                             std::string(missingText) + std::string(id) + " not found");
        return;
    }
    // Only an earn the currency took is reported.
    if (currency->Earn(amount, true)) {
        _currenciesAnalytics.TrackCurrencyEarn(*currency, amount, resourceType, resourceId, placement, false,
                                               {});
    }
}

// Expects a record that passed IsGrantable. True means the amount was accepted, not that something
// was received: an unknown currency, skin or bonus is logged and still gives true.
bool RewardsCollector::Grant(const RewardEntityData& reward, std::string_view resourceType,
                             std::string_view resourceId, int resourceAmount, std::string_view placement) {
    if (reward.RewardAmount < 0) {
        platform::Log::Error("RewardsCollector", "Grant",
                             "Refused the amount " + std::to_string(reward.RewardAmount) + " of " +
                                 RewardTypeExtensions::MemberName(reward.RewardType) + " '" +
                                 reward.RewardId +
                                 "': amounts are never negative; nothing of it was granted");
        return false;
    }
    switch (reward.RewardType) {
        case ERewardType::CURRENCY:
            CollectCurrency(reward.RewardId, reward.RewardAmount, "Currency with id ", resourceType,
                            resourceId, placement);
            break;
        case ERewardType::CURRENCY_BY_LEVEL: {
            // For this type RewardAmount is a factor, not a sum: 3 asks the calculator for factor
            // 3.0 at the level current at grant time. An id without a rate yields 0.
            const int amount = _rates.GetRewardWithFactor(reward.RewardId, _level.AbsoluteLevelNum(),
                                                          static_cast<float>(reward.RewardAmount));
            CollectCurrency(reward.RewardId, amount, " Currency with id ", resourceType, resourceId,
                            placement);
            break;
        }
        case ERewardType::SKIN:
            // RewardAmount is not passed on: a SKIN record unlocks the skin once whatever its
            // amount.
            if (!_skins.TryUnlockSkin(reward.RewardId, resourceType, resourceAmount, placement)) {
                platform::Log::Error("RewardsCollector", "CollectSkin",
                                     "Skin with id " + reward.RewardId + " not found");
            }
            break;
        case ERewardType::SKIN_FRAGMENTS:
            if (!_skins.TryEarnFragments(reward.RewardId, reward.RewardAmount, resourceType, resourceAmount,
                                         placement)) {
                platform::Log::Error("RewardsCollector", "CollectSkinFragments",
                                     "Skin with id " + reward.RewardId + " not found");
            }
            break;
        case ERewardType::SKINS_BOOSTER:
            _boosters.Add(reward.RewardId, reward.RewardAmount);
            // Boosters are added in one call but reported one by one: an amount of 3 makes one Add
            // of 3 and three events of 1.
            for (int i = 0; i < reward.RewardAmount; ++i) {
                _collectorAnalytics.TrackItemReceive(reward.RewardId, "skins_booster", resourceAmount,
                                                     resourceType, placement, 1);
            }
            break;
        case ERewardType::CONSUMABLE: {
            brevok::Bonuses::EBonusType type{};
            // The id must name a bonus type exactly; otherwise neither units nor an event result
            // from this record.
            if (!brevok::Bonuses::BonusTypeExtensions::TryParseExact(reward.RewardId, type)) {
                platform::Log::Error("RewardsCollector", "CollectConsumables",
                                     "Failed to parse bonus type from resourceId " + std::string(resourceId));
                break;
            }
            _bonuses.Earn(type, reward.RewardAmount);
            _collectorAnalytics.TrackItemReceive(reward.RewardId, "consumable", resourceAmount, resourceType,
                                                 placement, reward.RewardAmount);
            break;
        }
        case ERewardType::STICKERS_PACK:
            // The queue takes one pack per call, the reverse of the boosters above: an amount of 2
            // makes two queue entries but a single event carrying 2.
            for (int i = 0; i < reward.RewardAmount; ++i) {
                _stickers.AddToQueue(reward.RewardId, placement);
            }
            _collectorAnalytics.TrackItemReceive(reward.RewardId, "stickers_pack", resourceAmount,
                                                 resourceType, placement, reward.RewardAmount);
            break;
        // Not reached through CollectRewards or CollectReward, since Validate rejects the types
        // without a case here.
        default:
            break;
    }
    return true;
}

}  // namespace project::Rewards
