/*
 * Describes a booster's contents from its configuration, the player's level and the stored pity
 * counter. Create walks the rows alongside their calculated chances and makes one entry per row,
 * taking the label and amounts from helpers. On the same walk it picks the row for the guarantee,
 * and CreateGuaranteedData then looks up that row's counter by its index. No results are kept
 * between calls, so each one reads the level and the counter again.
 */
#include "skins/boosters/BoosterInfoDataProvider.h"

#include <cctype>
#include <stdexcept>

#include "battle/progress/ILevelProvider.h"
#include "economy/rewards/RewardSeams.h"
#include "platform/ui/Localization.h"
#include "skins/boosters/BoosterConfigCollection.h"
#include "skins/boosters/BoosterInfoDropChanceCalculator.h"
#include "skins/boosters/BoosterPityOpenService.h"
#include "skins/boosters/PityTimerProvider.h"

namespace brevok::Boosters {

using project::Rewards::ERewardType;

BoosterInfoData BoosterInfoDataProvider::Create(std::string_view boosterId) const {
    BoosterInfoData data;
    const BoosterConfig* config = _collection.GetBoosterConfig(boosterId);
    if (config == nullptr) {
        return data;
    }
    const std::vector<BoosterDropRewardData>& rows = config->DropsData().Rewards();
    // The calculator returns one chance per row in row order, which is why the loop can pair
    // chances[i] with rows[i].
    const std::vector<float> chances =
        BoosterInfoDropChanceCalculator::Calculate(config->DropsData().RollsCountRange(), rows);
    int candidate = -1;
    Skins::ERarityType candidateRarity = Skins::ERarityType::COMMON;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BoosterDropRewardData& row = rows[i];
        std::optional<Skins::ERarityType> rarity;
        BoosterInfoRewardData info;
        info.RewardType = row.RewardType();
        info.RewardId = row.RewardId();
        info.Label = GetLabel(row, rarity);
        GetAmountRange(row, info.MinAmount, info.MaxAmount);
        info.ChancePercent = chances[i];
        data.Rewards.push_back(std::move(info));
        // Only fragments rows set a rarity, so currency rows cannot become the candidate. The
        // strict comparison keeps the first row among equals: with two rows of the same rarity and
        // limits 10 and 5, the one listed first wins, whatever its limit. The test for a negative
        // candidate lets a COMMON row be chosen first.
        if (rarity && row.PityTimer() >= 1 && (candidate < 0 || *rarity > candidateRarity)) {
            candidate = static_cast<int>(i);
            candidateRarity = *rarity;
        }
    }
    if (candidate >= 0) {
        data.Guaranteed = CreateGuaranteedData(*config, candidate, candidateRarity);
    }
    return data;
}

std::string BoosterInfoDataProvider::GetLabel(const BoosterDropRewardData& row,
                                              std::optional<Skins::ERarityType>& rarity) const {
    switch (row.RewardType()) {
        case ERewardType::CURRENCY:
        case ERewardType::CURRENCY_BY_LEVEL: {
            std::string label = row.RewardId();
            for (char& c : label) {
                // The cast to unsigned char is needed because toupper is undefined for negative
                // char values. An id such as "gold" is shown as "GOLD", without translation.
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
            return label;
        }
        case ERewardType::SKIN_FRAGMENTS: {
            Skins::ERarityType parsed = Skins::ERarityType::COMMON;
            // In a fragments row the reward id names a rarity, not a skin. One bad id makes the
            // whole Create call throw, not just its row.
            if (!Skins::RarityTypeExtensions::TryParse(row.RewardId(), parsed)) {
                throw std::invalid_argument("Booster info cannot label fragments of '" + row.RewardId() +
                                            "': it names no rarity");
            }
            rarity = parsed;
            return _localization.Translate(Skins::RarityTypeExtensions::GetLocalizedString(parsed));
        }
        default:
            throw std::out_of_range("Unsupported booster info reward type (reward)");
    }
}

void BoosterInfoDataProvider::GetAmountRange(const BoosterDropRewardData& row, int& min, int& max) const {
    const BoosterRange& range = row.AmountRange();
    // For rewards by level, the range holds factors rather than amounts. Both ends use the same
    // level reading, so they belong together.
    if (row.RewardType() == ERewardType::CURRENCY_BY_LEVEL) {
        const int level = _level.AbsoluteLevelNum();
        min = _rates.GetRewardWithFactor(row.RewardId(), level, static_cast<float>(range.min));
        max = _rates.GetRewardWithFactor(row.RewardId(), level, static_cast<float>(range.max));
        return;
    }
    min = range.min;
    max = range.max;
}

std::optional<BoosterInfoGuaranteedData> BoosterInfoDataProvider::CreateGuaranteedData(const BoosterConfig& config,
                                                                                     int candidateIndex,
                                                                                     Skins::ERarityType rarity) const {
    const BoosterDropRewardData& row = config.DropsData().Rewards()[static_cast<std::size_t>(candidateIndex)];
    // The id includes the row's index, so reordering rows in a configuration points this lookup at
    // another counter. The id comes from config, which may be the fallback and so differ from the
    // id that was asked for.
    const std::string counterId = BoosterPityEntryIdBuilder::Create(candidateIndex, config.Id(), row.RewardId());
    const int counter = _pityStates.Load(config.Id())->GetCounterById(counterId)->Value();
    BoosterInfoGuaranteedData guaranteed;
    guaranteed.Rarity = rarity;
    guaranteed.LocalizedRarity = _localization.Translate(Skins::RarityTypeExtensions::GetLocalizedString(rarity));
    // A limit of 10 with a counter at 7 leaves 3.
    guaranteed.Left = row.PityTimer() - counter;
    guaranteed.Max = row.PityTimer();
    return guaranteed;
}

}  // namespace brevok::Boosters
