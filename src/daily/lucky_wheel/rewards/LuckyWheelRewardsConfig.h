// The wheel's sectors and its pity cycle. Each sector has a unique id, a weight in the pick, a
// jackpot flag and the rewards it grants; the "daily_rewards" sheet may overwrite the last three of
// a configured sector but cannot add or remove one. Loaded from configs/lucky_wheel/rewards.json.
// Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/rewards/RewardsCollectionData.h"

namespace brevok::App::LuckyWheel {

class LuckyWheelRewardConfig {
public:
    LuckyWheelRewardConfig() = default;
    LuckyWheelRewardConfig(std::string id, int weight, bool isJackpot,
                           project::Rewards::RewardDataList rewards)
        : _id(std::move(id)), _weight(weight), _isJackpot(isJackpot), _rewardsData(std::move(rewards)) {}

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] int Weight() const { return _weight; }
    [[nodiscard]] bool IsJackpot() const { return _isJackpot; }
    [[nodiscard]] const project::Rewards::RewardsCollectionData& RewardsData() const { return _rewardsData; }

    // Takes weight and jackpot flag; the rewards only when they differ element by element.
    void SetBalance(int weight, bool isJackpot, project::Rewards::RewardDataList rewards);
    [[nodiscard]] bool IsSameRewardsData(const project::Rewards::RewardDataList& rewards) const;

private:
    std::string _id;
    int _weight = 0;
    bool _isJackpot = false;
    project::Rewards::RewardsCollectionData _rewardsData;
};

class LuckyWheelRewardsConfig {
public:
    LuckyWheelRewardsConfig() = default;
    LuckyWheelRewardsConfig(std::vector<LuckyWheelRewardConfig> sectors, int pitySpinsCount,
                            int pityHighlightSpinsLeft)
        : _rewardConfigs(std::move(sectors)),
          _pitySpinsCount(pitySpinsCount),
          _pityHighlightSpinsLeft(pityHighlightSpinsLeft) {}

    // All sectors in configuration order; their addresses stay valid for the config's life.
    [[nodiscard]] const std::vector<LuckyWheelRewardConfig>& RewardConfigs() const { return _rewardConfigs; }
    [[nodiscard]] std::vector<LuckyWheelRewardConfig>& RewardConfigs() { return _rewardConfigs; }
    // Spins in one pity cycle; the last of a cycle is a guaranteed jackpot.
    [[nodiscard]] int PitySpinsCount() const { return _pitySpinsCount; }
    [[nodiscard]] int PityHighlightSpinsLeft() const { return _pityHighlightSpinsLeft; }

    [[nodiscard]] bool ContainsReward(std::string_view id) const;
    // The first sector with that id; null with an error logged when none has it.
    [[nodiscard]] const LuckyWheelRewardConfig* GetReward(std::string_view id) const;
    [[nodiscard]] LuckyWheelRewardConfig* GetReward(std::string_view id);

    // Keys "pity_spins_count", "pity_highlight_spins_left" and "rewards": [{"id", "weight",
    // "is_jackpot", "rewards": [{"type", "id", "amount"}]}]. A sector without an id, with an id
    // used before, or a reward cell that does not convert is logged and skipped.
    [[nodiscard]] static LuckyWheelRewardsConfig Load(const nlohmann::json& json, const std::string& source);

private:
    std::vector<LuckyWheelRewardConfig> _rewardConfigs;
    int _pitySpinsCount = 10;
    int _pityHighlightSpinsLeft = 3;
};

}  // namespace brevok::App::LuckyWheel
