// The drone's configuration records, read from configs/roaming_bonus.json and refilled by the
// "roaming_bonus" balance sheet:
//   "common"       AvailableFromLevel, MinCooldownSeconds, MaxCooldownSeconds, MoveTimeSeconds,
//                  DailyMaxShowCount
//   "remote"       IgnoreRemoteConfig, IsEnabled
//   "rewardGroups" [{Id, CostType ("FREE" or "ADS"), Rewards: [{RewardType, RewardId, RewardAmount}]}]
//   "visuals"      [{UIEntity: a drone entity template key}]
// Unknown keys and values of the wrong kind are logged with the source and skipped; the defaults
// below stand. Plain values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/types/ECostType.h"
#include "battle/rewards/ERewardType.h"

namespace brevok::RoamingBonus {

class RoamingBonusCommonDataConfig {
public:
    [[nodiscard]] int AvailableFromLevel() const { return _availableFromLevel; }
    [[nodiscard]] int MinCooldownSeconds() const { return _minCooldownSeconds; }
    [[nodiscard]] int MaxCooldownSeconds() const { return _maxCooldownSeconds; }
    // How long the drone stays on screen.
    [[nodiscard]] float MoveTimeSeconds() const { return _moveTimeSeconds; }
    // Shows per local day.
    [[nodiscard]] int DailyMaxShowCount() const { return _dailyMaxShowCount; }

    void Setup(int availableFromLevel, int minCooldownSeconds, int maxCooldownSeconds, float moveTimeSeconds,
               int dailyMaxShowCount);

private:
    int _availableFromLevel = 5;
    int _minCooldownSeconds = 60;
    int _maxCooldownSeconds = 180;
    float _moveTimeSeconds = 12.0f;
    int _dailyMaxShowCount = 5;
};

struct RoamingBonusRewardData {
    project::Rewards::ERewardType RewardType = project::Rewards::ERewardType::NONE;
    std::string RewardId;
    // Cut to an int when the reward is built.
    float RewardAmount = 0.0f;

    void Setup(project::Rewards::ERewardType type, std::string id, float amount) {
        RewardType = type;
        RewardId = std::move(id);
        RewardAmount = amount;
    }
};

struct RoamingBonusRewardGroupData {
    std::string Id;
    // FREE or ADS; the popup refuses any other.
    app::ECostType CostType = app::ECostType::FREE;
    std::vector<RoamingBonusRewardData> RewardDataCollection;

    void Setup(std::string id, app::ECostType costType, std::vector<RoamingBonusRewardData> rewards) {
        Id = std::move(id);
        CostType = costType;
        RewardDataCollection = std::move(rewards);
    }
};

class RoamingBonusRewardGroupDataConfig {
public:
    [[nodiscard]] const std::vector<RoamingBonusRewardGroupData>& RewardGroups() const {
        return _rewardGroups;
    }
    void Setup(std::vector<RoamingBonusRewardGroupData> groups) { _rewardGroups = std::move(groups); }

private:
    std::vector<RoamingBonusRewardGroupData> _rewardGroups;
};

struct RoamingBonusVisualConfig {
    // The template of one drone entity.
    std::string UIEntity;
};

// The drone entities a show picks from, one at random.
struct RoamingBonusVisualConfigs {
    std::vector<RoamingBonusVisualConfig> Items;
};

struct RoamingBonusRemoteConfigData {
    bool IgnoreRemoteConfig = false;
    bool IsEnabled = false;
};

// Everything configs/roaming_bonus.json holds.
struct RoamingBonusConfigsAsset {
    RoamingBonusCommonDataConfig Common;
    RoamingBonusRemoteConfigData Remote;
    RoamingBonusRewardGroupDataConfig RewardGroups;
    RoamingBonusVisualConfigs Visuals;

    // Reads json; source names it in the log lines.
    [[nodiscard]] static RoamingBonusConfigsAsset Load(const nlohmann::json& json, std::string_view source);
};

}  // namespace brevok::RoamingBonus
