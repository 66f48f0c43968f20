/*
 * Picks the source of a reward's sprite name by reward type: the icons config for currencies,
 * consumables and no-ads, and the skin, booster and sticker pack interfaces for the rest. The
 * overload with an amount differs only for CURRENCY, where the config may list icons by amount.
 */
#include "economy/rewards/ui/RewardsIconsProvider.h"

#include <algorithm>
#include <vector>

#include "economy/rewards/ui/RewardsIconsConfig.h"

namespace project::Rewards {

std::string RewardsIconsProvider::GetRewardIconSprite(ERewardType type, std::string_view id) const {
    switch (type) {
        case ERewardType::CURRENCY:
        case ERewardType::CURRENCY_BY_LEVEL:
            return GetCurrencyIcon(id);
        case ERewardType::NO_ADS:
            return _config.NoAdsIcon();
        case ERewardType::SKIN:
        case ERewardType::SKIN_FRAGMENTS:
            return _skins.GetSkinIcon(id);
        case ERewardType::SKINS_BOOSTER:
            return _boosters != nullptr ? _boosters->GetBoosterIcon(id) : std::string();
        case ERewardType::STICKERS_PACK:
            return _stickerPacks != nullptr ? _stickerPacks->GetStickerPackIcon(id) : std::string();
        case ERewardType::CONSUMABLE:
            return _config.GetConsumableIcon(id);
        default:
            return {};
    }
}

std::string RewardsIconsProvider::GetRewardIconSprite(ERewardType type, std::string_view id,
                                                      int amount) const {
    // CURRENCY_BY_LEVEL takes the plain icon, because its amount is a factor and not a sum to
    // compare with the limits.
    return type == ERewardType::CURRENCY ? GetCurrencyIcon(id, amount) : GetRewardIconSprite(type, id);
}

std::string RewardsIconsProvider::GetCurrencyIcon(std::string_view currencyId) const {
    const CurrencyRewardIconsData* data = _config.GetCurrencyConfig(currencyId);
    return data != nullptr ? data->Icon : std::string();
}

std::string RewardsIconsProvider::GetCurrencyIcon(std::string_view currencyId, int amount) const {
    const CurrencyRewardIconsData* data = _config.GetCurrencyConfig(currencyId);
    if (data == nullptr) {
        return {};
    }
    if (data->RewardCurrencyStats.empty()) {
        return data->Icon;
    }
    // Sorting works on a copy, since the config is read-only here and the fallback below needs the
    // configured order. The stable sort lets the first listed of two equal limits win.
    std::vector<std::pair<int, std::string>> sorted = data->RewardCurrencyStats;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [maxValue, icon] : sorted) {
        // Limits are inclusive: with limits 10 and 100, amount 10 takes the first icon, 11 the
        // second, and 101 leaves the loop without a match.
        if (amount <= maxValue) {
            return icon;
        }
    }
    return data->RewardCurrencyStats.back().second;
}

}  // namespace project::Rewards
