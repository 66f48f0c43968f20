/*
 * Builds the idle earning settings from a JSON record and finds the reward rows for a level. Load
 * starts from the struct defaults and reads section by section, with a path label for log
 * messages. Its bands go through AddBand, the same filter that DropUnsupportedRewards applies to
 * bands built elsewhere. Bands keep the order they arrive in, and GetRewardsForLevel needs that
 * order to be by increasing Level.
 */
#include "daily/idle_earning/IdleEarningRewardsConfigs.h"

#include <charconv>

#include "platform/core/Log.h"
#include "platform/store/JsonRecordReader.h"

namespace brevok::IdleEarning {
namespace {

using project::Rewards::ERewardType;
using project::Rewards::RewardTypeExtensions;

bool ParseTwoDigits(std::string_view text, int& out) {
    if (text.size() != 2) {
        return false;
    }
    // from_chars stops at the first character it cannot use, so "1x" yields 1 but ends early;
    // comparing the end pointer rejects it.
    const auto result = std::from_chars(text.data(), text.data() + 2, out);
    return result.ec == std::errc() && result.ptr == text.data() + 2;
}

IdleEarningRewardData LoadReward(const nlohmann::json& json, const std::string& source) {
    IdleEarningRewardData reward;
    platform::JsonRecordReader reader(json, source, "IdleEarningRewardsConfigs");
    // Starts from the default type's name, so a row without the key parses back to CURRENCY.
    std::string type = RewardTypeExtensions::MemberName(reward.RewardType);
    reader.Read("reward_type", type);
    if (!RewardTypeExtensions::TryParse(type, reward.RewardType)) {
        reader.Warn("unknown reward type '" + type + "'");
        // NONE is not a supported type, so AddBand later drops this row; the rest is still read,
        // which lets that log entry name its id.
        reward.RewardType = ERewardType::NONE;
    }
    reader.Read("id", reward.Id);
    reader.Read("rate", reward.Rate);
    reader.Read("show_rate", reward.ShowRate);
    return reward;
}

// Takes the band by value, so its rows can be filtered in place before it is moved into the list.
void AddBand(IdleEarningRewardsByLevelData band, std::string_view source,
             std::vector<IdleEarningRewardsByLevelData>& bands) {
    std::erase_if(band.Rewards, [&](const IdleEarningRewardData& reward) {
        if (IdleEarningRewardsConfigs::IsSupportedRewardType(reward.RewardType)) {
            return false;
        }
        platform::Log::Error("IdleEarningRewardsConfigs", "Load",
                             std::string(source) + ": band of level " + std::to_string(band.Level) +
                                 ": reward '" + reward.Id + "' of unsupported type " +
                                 RewardTypeExtensions::MemberName(reward.RewardType) + " dropped");
        return true;
    });
    // Added even if no row is left. An empty band still covers its levels and pays nothing there,
    // instead of letting a lower band apply.
    bands.push_back(std::move(band));
}

}  // namespace

bool IdleEarningRewardsConfigs::IsSupportedRewardType(ERewardType type) {
    return type == ERewardType::CURRENCY || type == ERewardType::CURRENCY_BY_LEVEL ||
           type == ERewardType::SKINS_BOOSTER;
}

std::vector<IdleEarningRewardsByLevelData> IdleEarningRewardsConfigs::DropUnsupportedRewards(
    std::vector<IdleEarningRewardsByLevelData> bands, std::string_view source) {
    std::vector<IdleEarningRewardsByLevelData> kept;
    kept.reserve(bands.size());
    // Each input band gives one output band in the same order, so the reserved size is exact.
    for (auto& band : bands) {
        AddBand(std::move(band), source, kept);
    }
    return kept;
}

// The result refers into the stored bands, so it must not be kept across SetRewardsData.
const std::vector<IdleEarningRewardData>& IdleEarningRewardsConfigs::GetRewardsForLevel(int level) const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<IdleEarningRewardData> none;
    if (_idleEarningRewards.empty()) {
        return none;
    }
    // Searches from the highest band down. With bands at 1, 10 and 20, level 15 passes over 20 and
    // returns the rows of 10.
    for (auto band = _idleEarningRewards.rbegin(); band != _idleEarningRewards.rend(); ++band) {
        if (band->Level <= level) {
            return band->Rewards;
        }
    }
    // Reached when level is below every band: with bands starting at 5, level 3 gets the rows of
    // the last one.
    return _idleEarningRewards.back().Rewards;
}

bool DayTimeData::TryParse(std::string_view text, int& seconds) {
    int hours = 0;
    int minutes = 0;
    int secs = 0;
    // The length is tested first, which makes the fixed indexes and substrings valid. "23:59:59"
    // is accepted, "24:00:00" is not, and seconds keeps its old value on failure.
    if (text.size() != 8 || text[2] != ':' || text[5] != ':' || !ParseTwoDigits(text.substr(0, 2), hours) ||
        !ParseTwoDigits(text.substr(3, 2), minutes) || !ParseTwoDigits(text.substr(6, 2), secs) ||
        hours > 23 || minutes > 59 || secs > 59) {
        return false;
    }
    // "08:30:15" gives 28800 + 1800 + 15 = 30615.
    seconds = hours * 3600 + minutes * 60 + secs;
    return true;
}

bool DayTimeData::IsCorrectTimeFormat() const {
    int seconds = 0;
    return TryParse(TriggerTime, seconds);
}

int DayTimeData::GetTriggerTime() const {
    int seconds = 0;
    // 0 can mean midnight or unreadable text; IsCorrectTimeFormat tells the two apart.
    return TryParse(TriggerTime, seconds) ? seconds : 0;
}

IdleEarningRewardsConfigs IdleEarningRewardsConfigs::Load(const nlohmann::json& json,
                                                          std::string_view source) {
    IdleEarningRewardsConfigs config;
    const std::string where(source);
    platform::JsonRecordReader reader(json, where, "IdleEarningRewardsConfigs");
    {
        platform::JsonRecordReader gate(reader.Child("remote_config_data"), where + ": remote_config_data",
                                        "IdleEarningRewardsConfigs");
        gate.Read("ignore_remote_config", config._remoteConfigData.IgnoreRemoteConfig);
        gate.Read("is_enabled", config._remoteConfigData.IsEnabled);
        gate.Read("activate_from_level", config._remoteConfigData.ActivateFromLevel);
    }
    reader.Read("reset_instant_reward_time", config._resetInstantRewardTime.TriggerTime);
    if (!config._resetInstantRewardTime.IsCorrectTimeFormat()) {
        reader.Warn("'reset_instant_reward_time' is not hh:mm:ss; 00:00:00 used");
        // Replacing the text, not just warning, means later readers of the loaded config get a
        // value that parses.
        config._resetInstantRewardTime.TriggerTime = "00:00:00";
    }
    {
        platform::JsonRecordReader idle(reader.Child("idle_reward_config"), where + ": idle_reward_config",
                                        "IdleEarningRewardsConfigs");
        idle.Read("min_idle_time", config._idleRewardConfig.IdleTime.first);
        idle.Read("max_idle_time", config._idleRewardConfig.IdleTime.second);
        idle.Read("first_reward_time", config._idleRewardConfig.FirstRewardTime);
        idle.Read("has_double_reward", config._idleRewardConfig.HasDoubleReward);
    }
    {
        platform::JsonRecordReader instant(reader.Child("instant_reward_config"),
                                           where + ": instant_reward_config", "IdleEarningRewardsConfigs");
        instant.Read("daily_limit", config._instantRewardConfig.DailyLimit);
        instant.Read("reward_time", config._instantRewardConfig.RewardTime);
        instant.Read("has_double_reward", config._instantRewardConfig.HasDoubleReward);
    }
    const nlohmann::json& bands = reader.Child("idle_earning_rewards");
    // Anything but an array leaves the config without bands, and GetRewardsForLevel then returns
    // an empty list.
    if (bands.is_array()) {
        for (std::size_t i = 0; i < bands.size(); ++i) {
            // Indexes count from 0, so the first row of the third band is logged as
            // idle_earning_rewards[2].rewards[0].
            const std::string bandSource = where + ": idle_earning_rewards[" + std::to_string(i) + "]";
            IdleEarningRewardsByLevelData band;
            platform::JsonRecordReader bandReader(bands[i], bandSource, "IdleEarningRewardsConfigs");
            bandReader.Read("level", band.Level);
            const nlohmann::json& rewards = bandReader.Child("rewards");
            if (rewards.is_array()) {
                for (std::size_t j = 0; j < rewards.size(); ++j) {
                    band.Rewards.push_back(
                        LoadReward(rewards[j], bandSource + ".rewards[" + std::to_string(j) + "]"));
                }
            }
            // Filtering comes after all rows are read, so each dropped row is logged with its
            // band's level.
            AddBand(std::move(band), bandSource, config._idleEarningRewards);
        }
    }
    {
        platform::JsonRecordReader terms(reader.Child("localization_data"), where + ": localization_data",
                                         "IdleEarningRewardsConfigs");
        terms.Read("title", config._localizationData.TitleLocalizedString);
        terms.Read("description", config._localizationData.DescriptionLocalizedString);
    }
    return config;
}

}  // namespace brevok::IdleEarning
