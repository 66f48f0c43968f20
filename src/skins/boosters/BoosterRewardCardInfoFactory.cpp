/*
 * Rolls an amount for a drawn row, then lets the reward type choose the card. Fragment rows also
 * need a skin, found by a search that widens from the exact id to a rarity to the whole available
 * list. Amounts and skin picks draw from one generator, so changing the order or number of draws
 * changes the results of a seeded run.
 */
#include "skins/boosters/BoosterRewardCardInfoFactory.h"

#include <stdexcept>

#include "battle/progress/ILevelProvider.h"
#include "economy/rewards/RewardSeams.h"
#include "skins/inventory/rewards/SkinFragmentRewardContextFactory.h"
#include "skins/skin_system/BrevokSkin.h"

namespace brevok::Boosters {

using project::Rewards::ERewardType;

std::unique_ptr<BoosterCardInfo> BoosterRewardCardInfoFactory::Create(
    const BoosterDropRewardData& row, const std::vector<const Skins::BrevokSkin*>& availableSkins) {
    // Rolled before the type is known, so a fragments row that ends up without a skin has still
    // used its draw.
    const int amount = RollAmount(row.AmountRange());
    switch (row.RewardType()) {
        case ERewardType::CURRENCY:
            return std::make_unique<CurrencyBoosterCardInfo>(row.RewardId(), amount);
        case ERewardType::CURRENCY_BY_LEVEL:
            // Here the rolled amount is a factor for the level-based calculation, not the final
            // count on the card.
            return std::make_unique<CurrencyBoosterCardInfo>(
                row.RewardId(), _rates.GetRewardWithFactor(row.RewardId(), _level.AbsoluteLevelNum(),
                                                           static_cast<float>(amount)));
        case ERewardType::SKIN_FRAGMENTS: {
            const Skins::BrevokSkin* skin = PickSkin(row, availableSkins);
            if (skin == nullptr) {
                return nullptr;
            }
            return std::make_unique<SkinBoosterCardInfo>(_contexts.CreateSkinFragmentsRewardContext(*skin, amount));
        }
        default:
            throw std::invalid_argument("Unsupported reward type: " +
                                        project::Rewards::RewardTypeExtensions::MemberName(row.RewardType()));
    }
}

int BoosterRewardCardInfoFactory::RollAmount(const BoosterRange& range) {
    if (range.max <= range.min) {
        return range.min;
    }
    return _random.Range(range.min, range.max + 1);
}

const Skins::BrevokSkin* BoosterRewardCardInfoFactory::PickSkin(
    const BoosterDropRewardData& row, const std::vector<const Skins::BrevokSkin*>& availableSkins) {
    // An exact id match wins and uses no random number.
    for (const Skins::BrevokSkin* skin : availableSkins) {
        if (skin->Id() == row.RewardId()) {
            return skin;
        }
    }
    Skins::ERarityType rarity = Skins::ERarityType::COMMON;
    // A reward id that is neither an available skin nor a rarity falls through to the pick from
    // all skins, as does a rarity that no available skin has.
    if (Skins::RarityTypeExtensions::TryParse(row.RewardId(), rarity)) {
        _candidates.clear();
        for (const Skins::BrevokSkin* skin : availableSkins) {
            if (skin->Rarity() == rarity) {
                _candidates.push_back(skin);
            }
        }
        if (!_candidates.empty()) {
            // With 3 candidates the call is Range(0, 3), giving an index from 0 to 2.
            return _candidates[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_candidates.size())))];
        }
    }
    // Must come before the last pick, which would otherwise index into an empty list.
    if (availableSkins.empty()) {
        return nullptr;
    }
    return availableSkins[static_cast<std::size_t>(_random.Range(0, static_cast<int>(availableSkins.size())))];
}

}  // namespace brevok::Boosters
