// The idle earning asset: its feature gate, the instant stock's refill time, the idle and instant
// claim settings, the reward bands by level and the terms of the rewards popup after a claim.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/rewards/ERewardType.h"
#include "economy/rewards/RewardsViewData.h"

namespace brevok::IdleEarning {

struct IdleEarningRemoteConfigData {
    bool IgnoreRemoteConfig = false;
    bool IsEnabled = true;
    int ActivateFromLevel = 1;
};

// A time of day written "hh:mm:ss".
struct DayTimeData {
    std::string TriggerTime = "00:00:00";

    // True when TriggerTime parses.
    [[nodiscard]] bool IsCorrectTimeFormat() const;
    // Seconds after midnight; 0 when the text does not parse.
    [[nodiscard]] int GetTriggerTime() const;
    // Seconds after midnight of text in the form; false for any other text.
    [[nodiscard]] static bool TryParse(std::string_view text, int& seconds);
};

struct IdleRewardConfigData {
    // First MinIdleTime, second MaxIdleTime, both in minutes.
    std::pair<int, int> IdleTime{30, 720};
    int FirstRewardTime = 0;
    bool HasDoubleReward = false;

    [[nodiscard]] int MinIdleTime() const { return IdleTime.first; }
    [[nodiscard]] int MaxIdleTime() const { return IdleTime.second; }
    bool operator==(const IdleRewardConfigData&) const = default;
};

struct InstantRewardConfigData {
    int DailyLimit = 3;
    int RewardTime = 60;
    bool HasDoubleReward = false;
    bool operator==(const InstantRewardConfigData&) const = default;
};

struct IdleEarningRewardData {
    project::Rewards::ERewardType RewardType = project::Rewards::ERewardType::CURRENCY;
    std::string Id;
    float Rate = 0.0f;
    bool ShowRate = true;
    bool operator==(const IdleEarningRewardData&) const = default;
};

struct IdleEarningRewardsByLevelData {
    int Level = 1;
    std::vector<IdleEarningRewardData> Rewards;
    bool operator==(const IdleEarningRewardsByLevelData&) const = default;
};

class IdleEarningRewardsConfigs {
public:
    // Reads the asset record; missing keys keep their defaults, bad values are logged with source.
    [[nodiscard]] static IdleEarningRewardsConfigs Load(const nlohmann::json& json, std::string_view source);
    // The reward types an idle row can pay: CURRENCY, CURRENCY_BY_LEVEL and SKINS_BOOSTER.
    [[nodiscard]] static bool IsSupportedRewardType(project::Rewards::ERewardType type);
    // The bands with every row of an unsupported type logged (with source) and removed.
    [[nodiscard]] static std::vector<IdleEarningRewardsByLevelData> DropUnsupportedRewards(
        std::vector<IdleEarningRewardsByLevelData> bands, std::string_view source);

    [[nodiscard]] const IdleEarningRemoteConfigData& RemoteConfigData() const { return _remoteConfigData; }
    [[nodiscard]] const DayTimeData& ResetInstantRewardTime() const { return _resetInstantRewardTime; }
    [[nodiscard]] const IdleRewardConfigData& IdleRewardConfig() const { return _idleRewardConfig; }
    [[nodiscard]] const InstantRewardConfigData& InstantRewardConfig() const { return _instantRewardConfig; }
    // The bands in increasing Level order.
    [[nodiscard]] const std::vector<IdleEarningRewardsByLevelData>& IdleEarningRewards() const {
        return _idleEarningRewards;
    }
    [[nodiscard]] const project::Rewards::LocalizationData& LocalizationData() const {
        return _localizationData;
    }
    // The rows of the last band whose Level is at most level; below every band, the last band's;
    // none without bands.
    [[nodiscard]] const std::vector<IdleEarningRewardData>& GetRewardsForLevel(int level) const;

    void SetRewardsData(std::vector<IdleEarningRewardsByLevelData> bands) {
        _idleEarningRewards = std::move(bands);
    }
    void SetIdleRewardConfig(const IdleRewardConfigData& data) { _idleRewardConfig = data; }
    void SetInstantRewardConfig(const InstantRewardConfigData& data) { _instantRewardConfig = data; }
    void SetResetInstantRewardTime(DayTimeData time) { _resetInstantRewardTime = std::move(time); }
    void SetRemoteConfigData(const IdleEarningRemoteConfigData& data) { _remoteConfigData = data; }

private:
    IdleEarningRemoteConfigData _remoteConfigData;
    DayTimeData _resetInstantRewardTime;
    IdleRewardConfigData _idleRewardConfig;
    InstantRewardConfigData _instantRewardConfig;
    std::vector<IdleEarningRewardsByLevelData> _idleEarningRewards;
    project::Rewards::LocalizationData _localizationData;
};

}  // namespace brevok::IdleEarning
