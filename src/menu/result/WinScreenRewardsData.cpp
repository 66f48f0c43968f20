/*
 * Answers questions about one show's rewards and applies the multiply to them. Lookups take the
 * first reward whose type matches and whose id matches ignoring case. The offer check and the
 * multiply itself both go through MultiplyData::TryMultiply, so an offer is made just when its
 * product can be paid.
 */
#include "menu/result/WinScreenRewardsData.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace brevok::Menu {

namespace {

using project::Rewards::ERewardType;
using project::Rewards::RewardEntityData;

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Sizes are compared first, because this form of std::equal reads as many characters from b as
    // a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast is needed because std::tolower is undefined for negative char values
               // other than EOF.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string NotFound(ERewardType type, std::string_view id) {
    return "Reward not found for type " + project::Rewards::RewardTypeExtensions::MemberName(type) +
           " and id " + std::string(id);
}

}  // namespace

int WinScreenRewardsData::LevelReward(ERewardType type, std::string_view id, std::string_view owner) const {
    for (const RewardEntityData& reward : Rewards) {
        if (reward.RewardType == type && EqualsIgnoreCase(reward.RewardId, id)) {
            return reward.RewardAmount;
        }
    }
    // A missing reward gives the same 0 as a reward of amount 0; the warning tells them apart.
    platform::Log::Warning(owner, "GetLevelReward", NotFound(type, id));
    return 0;
}

bool WinScreenRewardsData::OffersSoftMultiply(bool adsEnabled, int showFromLevel, std::string_view softId,
                                              std::string_view owner) const {
    const bool hasSoft = std::any_of(Rewards.begin(), Rewards.end(), [&](const RewardEntityData& reward) {
        return reward.RewardType == ERewardType::CURRENCY && EqualsIgnoreCase(reward.RewardId, softId);
    });
    // Checked before LevelReward is called, so a missing soft reward ends here without a warning.
    // The first level itself qualifies: with showFromLevel 5, level 5 gets the offer and level 4
    // doesn't.
    if (!adsEnabled || !hasSoft || Multiply.MultiplyAvailabilityLevelNumber < showFromLevel) {
        return false;
    }
    // An offer whose product cannot be paid is not made.
    int multiplied = 0;
    // Just the success counts; the product is dropped and worked out again when the offer is
    // taken.
    return MultiplyData::TryMultiply(LevelReward(ERewardType::CURRENCY, softId, owner),
                                     Multiply.RewardMultiplier, multiplied);
}

bool WinScreenRewardsData::TryMultiplyLevelReward(ERewardType type, std::string_view id,
                                                  std::string_view owner, int& multiplied) {
    const int base = LevelReward(type, id, owner);
    const int multiplier = Multiply.RewardMultiplier;
    if (!MultiplyData::TryMultiply(base, multiplier, multiplied)) {
        // Multiplied in 64 bits, so the log shows the true product even when it doesn't fit an
        // int.
        platform::Log::Error(owner, "ApplyMultipliedReward",
                             fmt::format("{} x {} = {} is past what a reward holds; nothing multiplied", base,
                                         multiplier, std::int64_t{base} * multiplier));
        return false;
    }
    // Uses the same match as LevelReward, so the entry replaced is the one the base came from.
    auto found = std::find_if(Rewards.begin(), Rewards.end(), [&](const RewardEntityData& reward) {
        return reward.RewardType == type && EqualsIgnoreCase(reward.RewardId, id);
    });
    // The replacement keeps the id as the list spells it, not as the caller did.
    if (found != Rewards.end()) {
        *found = RewardEntityData{type, found->RewardId, multiplied, nullptr};
    } else {
        platform::Log::Warning(owner, "ModifyLevelReward", NotFound(type, id));
    }
    return true;
}

}  // namespace brevok::Menu
