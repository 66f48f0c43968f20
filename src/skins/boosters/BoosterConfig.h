// A booster's definition: its id, whether the opening screen offers one more of it, its visual
// style and its drops (how many rows one booster yields and the weighted reward rows). Loaded from
// the definitions config (see BoosterConfigCollection); the boosters sheet replaces the style and
// the drops.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/balance/MinMaxValue.h"
#include "battle/rewards/ERewardType.h"

namespace brevok::Boosters {

// Both ends of a range are included.
using BoosterRange = Quenby::BalanceSheets::MinMaxIntValue;

// One reward row: CURRENCY and CURRENCY_BY_LEVEL rows name a currency; SKIN_FRAGMENTS rows name a
// skin or a rarity member ("COMMON" .. "LEGENDARY"). Pity limit 0: none; 1: in every booster;
// N: at the latest every N-th booster of the id.
class BoosterDropRewardData {
public:
    BoosterDropRewardData() = default;
    BoosterDropRewardData(project::Rewards::ERewardType rewardType, std::string rewardId,
                          BoosterRange amountRange, int weight, int pityTimer)
        : _rewardType(rewardType),
          _rewardId(std::move(rewardId)),
          _amountRange(amountRange),
          _weight(weight),
          _pityTimer(pityTimer) {}

    // {"type": member name, "id", "amount": {"min", "max"}, "weight", "pity_timer"}.
    [[nodiscard]] static BoosterDropRewardData Load(const nlohmann::ordered_json& json,
                                                    std::string_view source);

    [[nodiscard]] project::Rewards::ERewardType RewardType() const { return _rewardType; }
    [[nodiscard]] const std::string& RewardId() const { return _rewardId; }
    [[nodiscard]] const BoosterRange& AmountRange() const { return _amountRange; }
    [[nodiscard]] int Weight() const { return _weight; }
    [[nodiscard]] int PityTimer() const { return _pityTimer; }

private:
    project::Rewards::ERewardType _rewardType = project::Rewards::ERewardType::NONE;
    std::string _rewardId;
    BoosterRange _amountRange{0, 0};
    int _weight = 0;
    int _pityTimer = 0;
};

class BoosterDropsData {
public:
    BoosterDropsData() = default;
    BoosterDropsData(BoosterRange rollsCountRange, std::vector<BoosterDropRewardData> rewards)
        : _rollsCountRange(rollsCountRange), _rewards(std::move(rewards)) {}

    // {"rolls_count": {"min", "max"}, "rewards": [row, ...]}.
    [[nodiscard]] static BoosterDropsData Load(const nlohmann::ordered_json& json, std::string_view source);

    [[nodiscard]] const BoosterRange& RollsCountRange() const { return _rollsCountRange; }
    // In sheet order.
    [[nodiscard]] const std::vector<BoosterDropRewardData>& Rewards() const { return _rewards; }

private:
    BoosterRange _rollsCountRange{1, 1};
    std::vector<BoosterDropRewardData> _rewards;
};

class BoosterConfig {
public:
    BoosterConfig() = default;
    BoosterConfig(std::string id, bool isExtraBoosterEnabled, std::string styleId, BoosterDropsData dropsData)
        : _id(std::move(id)),
          _isExtraBoosterEnabled(isExtraBoosterEnabled),
          _styleId(std::move(styleId)),
          _dropsData(std::move(dropsData)) {}

    // {"id", "is_extra_booster_enabled", "style_id", "drops": drops}; unknown keys are logged.
    [[nodiscard]] static BoosterConfig Load(const nlohmann::ordered_json& json, std::string_view source);

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] bool IsExtraBoosterEnabled() const { return _isExtraBoosterEnabled; }
    [[nodiscard]] const std::string& StyleId() const { return _styleId; }
    [[nodiscard]] const BoosterDropsData& DropsData() const { return _dropsData; }
    void SetBalance(std::string styleId, BoosterDropsData dropsData) {
        _styleId = std::move(styleId);
        _dropsData = std::move(dropsData);
    }

private:
    std::string _id;
    bool _isExtraBoosterEnabled = false;
    std::string _styleId;
    BoosterDropsData _dropsData;
};

}  // namespace brevok::Boosters
