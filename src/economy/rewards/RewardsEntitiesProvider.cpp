/*
 * Checks raw or authored reward data and turns it into records ready to hand out. The
 * TryParseReward overloads pick a parser by type; that parser refuses negative amounts, looks the
 * id up where a lookup exists, and fills reward or goes through Fail. Currency records are built
 * by the factory, so the skip-currency exchange applies to them. ParseRewards runs this over a
 * list and drops what fails.
 */
#include "economy/rewards/RewardsEntitiesProvider.h"

#include "battle/rewards/EBonusType.h"
#include "platform/core/Log.h"

namespace project::Rewards {

// True means refused, so callers stop on true. Zero is accepted. Callers test this before looking
// up the id, so a negative amount is logged even when the id is unknown too.
bool RewardsEntitiesProvider::IsAmountRefused(ERewardType type, std::string_view id, int amount) {
    if (amount >= 0) {
        return false;
    }
    platform::Log::Warning("RewardsEntitiesProvider", "TryParseReward",
                           "Refused the amount " + std::to_string(amount) + " of " +
                               RewardTypeExtensions::MemberName(type) + " '" + std::string(id) +
                               "': reward amounts are never negative");
    return true;
}

bool RewardsEntitiesProvider::TryParseCurrencyReward(std::string_view currencyId, int amount,
                                                     RewardEntityData& reward) {
    if (IsAmountRefused(ERewardType::CURRENCY, currencyId, amount) || !HasCurrency(currencyId)) {
        return Fail(reward);
    }
    reward = _factory.CreateCurrency(currencyId, amount);
    // The skip currency's exchange may not fit a record.
    return reward.RewardType == ERewardType::CURRENCY || Fail(reward);
}

// Uses the player's current level; the overload below serves callers that need the amount for
// another level.
bool RewardsEntitiesProvider::TryParseCurrencyByLevelReward(std::string_view currencyId, int factor,
                                                            RewardEntityData& reward) {
    return TryParseCurrencyByLevelReward(currencyId, factor, _level.AbsoluteLevelNum(), reward);
}

// Resolves the factor into a plain CURRENCY record, so the amount is fixed at parse time and the
// collector does not compute it again at a later level. If the calculator gives 150 for factor 2
// at level 30, the record is CURRENCY with 150, not CURRENCY_BY_LEVEL with 2.
bool RewardsEntitiesProvider::TryParseCurrencyByLevelReward(std::string_view currencyId, int factor,
                                                            int levelNumber, RewardEntityData& reward) {
    if (IsAmountRefused(ERewardType::CURRENCY_BY_LEVEL, currencyId, factor) || !HasCurrency(currencyId)) {
        return Fail(reward);
    }
    const int amount = _rates.GetRewardWithFactor(currencyId, levelNumber, static_cast<float>(factor));
    // The first check covered the factor; this one covers what the calculator returned, and is
    // logged as CURRENCY because the value is now an amount.
    if (IsAmountRefused(ERewardType::CURRENCY, currencyId, amount)) {
        return Fail(reward);
    }
    // The exchange comes after the level calculation: 150 "Skipit" become 1500 "Hard" at the
    // default rate of 10 while skip currency is off. A result too large for a record comes back
    // with type NONE and fails below.
    reward = _factory.CreateCurrency(currencyId, amount);
    return reward.RewardType == ERewardType::CURRENCY || Fail(reward);
}

// Parsing succeeds, but RewardsCollector does not grant this type and rejects a list holding it,
// so such a record has to be applied elsewhere.
bool RewardsEntitiesProvider::TryParseNoAdsReward(std::string_view itemId, int amount,
                                                  RewardEntityData& reward) {
    if (IsAmountRefused(ERewardType::NO_ADS, itemId, amount)) {
        return Fail(reward);
    }
    reward = {ERewardType::NO_ADS, std::string(itemId), amount, nullptr};
    return true;
}

// Takes no amount: a skin record holds 1, which is also what the skin-card summary adds for it.
bool RewardsEntitiesProvider::TryParseSkinReward(std::string_view skinId, RewardEntityData& reward) {
    if (!_skins.HasSkin(skinId)) {
        return Fail(reward);
    }
    reward = {ERewardType::SKIN, std::string(skinId), 1, nullptr};
    return true;
}

bool RewardsEntitiesProvider::TryParseSkinFragmentsReward(std::string_view skinId, int amount,
                                                          RewardEntityData& reward) {
    if (IsAmountRefused(ERewardType::SKIN_FRAGMENTS, skinId, amount) || !_skins.HasSkin(skinId)) {
        return Fail(reward);
    }
    reward = {ERewardType::SKIN_FRAGMENTS, std::string(skinId), amount, nullptr};
    return true;
}

// The booster id is not looked up. An amount of 0 parses here, yet RewardsCollector::IsGrantable
// requires boosters to be above 0, so a parsed record can still fail a grant.
bool RewardsEntitiesProvider::TryParseSkinsBoosterReward(std::string_view boosterId, int amount,
                                                         RewardEntityData& reward) {
    if (IsAmountRefused(ERewardType::SKINS_BOOSTER, boosterId, amount)) {
        return Fail(reward);
    }
    reward = {ERewardType::SKINS_BOOSTER, std::string(boosterId), amount, nullptr};
    return true;
}

bool RewardsEntitiesProvider::TryParseConsumableReward(std::string_view id, int amount,
                                                       RewardEntityData& reward) {
    // The parsed type is thrown away; the call only proves that the id names a bonus. The record
    // keeps the string, and the collector parses it again with the same function.
    brevok::Bonuses::EBonusType type{};
    if (IsAmountRefused(ERewardType::CONSUMABLE, id, amount) ||
        !brevok::Bonuses::BonusTypeExtensions::TryParseExact(id, type)) {
        return Fail(reward);
    }
    reward = {ERewardType::CONSUMABLE, std::string(id), amount, nullptr};
    return true;
}

// The pack id is taken as given, without a lookup; only the sign of the amount is checked.
bool RewardsEntitiesProvider::TryParseStickerPackReward(std::string_view packId, int amount,
                                                        RewardEntityData& reward) {
    if (IsAmountRefused(ERewardType::STICKERS_PACK, packId, amount)) {
        return Fail(reward);
    }
    reward = {ERewardType::STICKERS_PACK, std::string(packId), amount, nullptr};
    return true;
}

bool RewardsEntitiesProvider::TryParseReward(ERewardType type, std::string_view id, int amount,
                                             RewardEntityData& reward) {
    switch (type) {
        case ERewardType::CURRENCY:
            return TryParseCurrencyReward(id, amount, reward);
        case ERewardType::CURRENCY_BY_LEVEL:
            return TryParseCurrencyByLevelReward(id, amount, reward);
        case ERewardType::NO_ADS:
            return TryParseNoAdsReward(id, amount, reward);
        case ERewardType::SKIN:
            // The given amount is dropped, so even a negative one does not refuse a skin.
            return TryParseSkinReward(id, reward);
        case ERewardType::SKIN_FRAGMENTS:
            return TryParseSkinFragmentsReward(id, amount, reward);
        case ERewardType::SKINS_BOOSTER:
            return TryParseSkinsBoosterReward(id, amount, reward);
        case ERewardType::CONSUMABLE:
            return TryParseConsumableReward(id, amount, reward);
        case ERewardType::STICKERS_PACK:
            return TryParseStickerPackReward(id, amount, reward);
        default:
            platform::Log::Info("RewardsEntitiesProvider", "TryParseReward",
                                "Unsupported reward type: " + RewardTypeExtensions::MemberName(type));
            return Fail(reward);
    }
}

bool RewardsEntitiesProvider::TryParseReward(const BaseRewardData& data, RewardEntityData& reward) {
    return TryParseReward(data, _level.AbsoluteLevelNum(), reward);
}

// Accepts fewer types than the overload taking a type and id: authored SKIN and NO_ADS data falls
// to the default branch and fails. levelNumber matters to CURRENCY_BY_LEVEL alone.
bool RewardsEntitiesProvider::TryParseReward(const BaseRewardData& data, int levelNumber,
                                             RewardEntityData& reward) {
    switch (data.RewardType()) {
        case ERewardType::CURRENCY:
            return TryParseCurrencyReward(data.RewardId(), data.RewardAmount(), reward);
        case ERewardType::CURRENCY_BY_LEVEL:
            return TryParseCurrencyByLevelReward(data.RewardId(), data.RewardAmount(), levelNumber, reward);
        case ERewardType::SKINS_BOOSTER:
            return TryParseSkinsBoosterReward(data.RewardId(), data.RewardAmount(), reward);
        case ERewardType::SKIN_FRAGMENTS:
            return TryParseSkinFragmentsReward(data.RewardId(), data.RewardAmount(), reward);
        case ERewardType::CONSUMABLE:
            return TryParseConsumableReward(data.RewardId(), data.RewardAmount(), reward);
        case ERewardType::STICKERS_PACK:
            return TryParseStickerPackReward(data.RewardId(), data.RewardAmount(), reward);
        default:
            platform::Log::Info("RewardsEntitiesProvider", "TryParseReward",
                                "Unsupported reward data type: " + std::string(data.ClassName()));
            return Fail(reward);
    }
}

std::vector<RewardEntityData> RewardsEntitiesProvider::ParseRewards(const RewardDataList& rewards) {
    // The level is read once, so the whole list is priced at the same level.
    return ParseRewards(rewards, _level.AbsoluteLevelNum());
}

// Keeps the order of the input but may return fewer records, so positions in the result need not
// match positions in rewards. With three entries whose second is null, the third ends up at index
// 1.
std::vector<RewardEntityData> RewardsEntitiesProvider::ParseRewards(const RewardDataList& rewards,
                                                                    int levelNumber) {
    std::vector<RewardEntityData> parsed;
    parsed.reserve(rewards.size());
    for (const auto& data : rewards) {
        RewardEntityData reward;
        // The null test must come first, as the call dereferences data. A null entry is skipped
        // with a warning like one that fails to parse, and the rest of the list goes on.
        if (data != nullptr && TryParseReward(*data, levelNumber, reward)) {
            parsed.push_back(std::move(reward));
            continue;
        }
        platform::Log::Warning(
            "RewardsEntitiesProvider", "ParseRewards",
            "Failed to parse reward data: " + std::string(data != nullptr ? data->ClassName() : "null") +
                " with id " + (data != nullptr ? data->RewardId() : std::string()) + ", skipping");
    }
    return parsed;
}

}  // namespace project::Rewards
