/*
 * Converts reward types to their names and back through one table, which both directions scan from
 * the start.
 */
#include "economy/rewards/ERewardType.h"

#include <array>
#include <utility>

namespace project::Rewards {
namespace {

// A new reward type needs a row here and a larger array size. Without a row, MemberName gives its
// number and TryParse does not know its name.
constexpr std::array<std::pair<ERewardType, std::string_view>, 9> Names{{
    {ERewardType::NONE, "NONE"},
    {ERewardType::CURRENCY, "CURRENCY"},
    {ERewardType::CURRENCY_BY_LEVEL, "CURRENCY_BY_LEVEL"},
    {ERewardType::NO_ADS, "NO_ADS"},
    {ERewardType::SKIN, "SKIN"},
    {ERewardType::SKIN_FRAGMENTS, "SKIN_FRAGMENTS"},
    {ERewardType::SKINS_BOOSTER, "SKINS_BOOSTER"},
    {ERewardType::CONSUMABLE, "CONSUMABLE"},
    {ERewardType::STICKERS_PACK, "STICKERS_PACK"},
}};

}  // namespace

std::string RewardTypeExtensions::MemberName(ERewardType type) {
    for (const auto& [member, name] : Names) {
        if (member == type) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<int>(type));
}

// The match is exact and case-sensitive, so "skin" is not SKIN. On false, type keeps the value the
// caller gave it.
bool RewardTypeExtensions::TryParse(std::string_view name, ERewardType& type) {
    for (const auto& [member, memberName] : Names) {
        if (memberName == name) {
            type = member;
            return true;
        }
    }
    return false;
}

}  // namespace project::Rewards
