// What the booster info popup lists: every reward row of a booster with its label, amount range
// and drop chance, and, when the booster has a pity-guaranteed skin-fragments row, how many
// boosters of the id are left until that guarantee (the row of the highest rarity).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rewards/ERewardType.h"
#include "platform/di/Inject.h"
#include "skins/boosters/BoosterConfig.h"
#include "skins/skin_system/BrevokSkin.h"

namespace brevok::Gameplays {
class ILevelProvider;
}

namespace project::Rewards {
class ILevelRewardCalculator;
}

namespace platform {
class Localization;
}

namespace brevok::Boosters {

class BoosterConfigCollection;
class PityStatesPrefsStorage;

struct BoosterInfoRewardData {
    project::Rewards::ERewardType RewardType = project::Rewards::ERewardType::NONE;
    std::string RewardId;
    std::string Label;
    int MinAmount = 0;
    int MaxAmount = 0;
    // 0 to 100.
    float ChancePercent = 0.0f;
};

struct BoosterInfoGuaranteedData {
    Skins::ERarityType Rarity = Skins::ERarityType::COMMON;
    std::string LocalizedRarity;
    // The pity limit minus the current counter.
    int Left = 0;
    int Max = 0;
};

struct BoosterInfoData {
    std::vector<BoosterInfoRewardData> Rewards;
    std::optional<BoosterInfoGuaranteedData> Guaranteed;
};

class BoosterInfoDataProvider final {
public:
    using Inject = platform::di::Inject<BoosterConfigCollection&, PityStatesPrefsStorage&,
                                        project::Rewards::ILevelRewardCalculator&, Gameplays::ILevelProvider&,
                                        platform::Localization&>;
    BoosterInfoDataProvider(BoosterConfigCollection& collection, PityStatesPrefsStorage& pityStates,
                            project::Rewards::ILevelRewardCalculator& rates, Gameplays::ILevelProvider& level,
                            platform::Localization& localization)
        : _collection(collection), _pityStates(pityStates), _rates(rates), _level(level), _localization(localization) {}
    BoosterInfoDataProvider(const BoosterInfoDataProvider&) = delete;
    BoosterInfoDataProvider& operator=(const BoosterInfoDataProvider&) = delete;

    // The booster's info (the fallback definition's, with a warning, for an unknown id; empty when
    // there is none). Throws std::logic_error when the minimum rolls are fewer than the rows of
    // pity limit 1, std::invalid_argument for a fragments row that names no rarity, and
    // std::out_of_range "Unsupported booster info reward type" for another reward type.
    [[nodiscard]] BoosterInfoData Create(std::string_view boosterId) const;

private:
    // The row's label, and its rarity for a fragments row.
    [[nodiscard]] std::string GetLabel(const BoosterDropRewardData& row, std::optional<Skins::ERarityType>& rarity) const;
    void GetAmountRange(const BoosterDropRewardData& row, int& min, int& max) const;
    [[nodiscard]] std::optional<BoosterInfoGuaranteedData> CreateGuaranteedData(const BoosterConfig& config,
                                                                                int candidateIndex,
                                                                                Skins::ERarityType rarity) const;

    BoosterConfigCollection& _collection;
    PityStatesPrefsStorage& _pityStates;
    project::Rewards::ILevelRewardCalculator& _rates;
    Gameplays::ILevelProvider& _level;
    platform::Localization& _localization;
};

}  // namespace brevok::Boosters
