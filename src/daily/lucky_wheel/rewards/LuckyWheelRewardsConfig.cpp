/*
 * Builds the wheel's sector list from JSON and answers lookups by sector id. Loading is tolerant:
 * a bad reward cell costs only that cell, and a bad sector only that sector. Sectors are appended
 * only while loading. The daily order service keeps pointers into the list, so it must not grow or
 * be reordered once that service exists.
 */
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsConfig.h"

#include <set>
#include <stdexcept>

#include "battle/rewards/RewardSheetData.h"
#include "battle/rewards/RewardsSheetDataConverter.h"
#include "platform/core/Log.h"
#include "platform/store/JsonRecordReader.h"

namespace brevok::App::LuckyWheel {

namespace {

constexpr const char* Owner = "LuckyWheelRewardsConfig";

// Anything but an array gives an empty list without a warning, so the sector stays on the wheel
// and grants nothing.
project::Rewards::RewardDataList LoadRewards(const nlohmann::json& list, const std::string& source) {
    project::Rewards::RewardDataList rewards;
    if (!list.is_array()) {
        return rewards;
    }
    for (const nlohmann::json& item : list) {
        project::Rewards::RewardSheetData cell;
        platform::JsonRecordReader cellReader(item, source + " reward", Owner);
        std::string type;
        cellReader.Read("type", type);
        cellReader.Read("id", cell.id);
        cellReader.Read("amount", cell.amount);
        if (!project::Rewards::RewardTypeExtensions::TryParse(type, cell.type)) {
            cellReader.Warn("reward type '" + type + "' is no type; reward skipped");
            continue;
        }
        // A cell can fail in two ways: a null result is dropped silently, while
        // std::invalid_argument is logged with its text. Other exception types are not caught and
        // would end the whole load.
        try {
            if (auto reward = project::Rewards::RewardsSheetDataConverter::CreateRewardData(cell)) {
                rewards.push_back(std::move(reward));
            }
        } catch (const std::invalid_argument& error) {
            cellReader.Warn(std::string(error.what()) + "; reward skipped");
        }
    }
    return rewards;
}

}  // namespace

// The id is left alone, so lookups and saved orders that name this sector still find it.
void LuckyWheelRewardConfig::SetBalance(int weight, bool isJackpot,
                                        project::Rewards::RewardDataList rewards) {
    _weight = weight;
    _isJackpot = isJackpot;
    _rewardsData.SetBalance(std::move(rewards));
}

bool LuckyWheelRewardConfig::IsSameRewardsData(const project::Rewards::RewardDataList& rewards) const {
    return _rewardsData.Equals(rewards);
}

bool LuckyWheelRewardsConfig::ContainsReward(std::string_view id) const {
    for (const LuckyWheelRewardConfig& sector : _rewardConfigs) {
        if (sector.Id() == id) {
            return true;
        }
    }
    return false;
}

const LuckyWheelRewardConfig* LuckyWheelRewardsConfig::GetReward(std::string_view id) const {
    for (const LuckyWheelRewardConfig& sector : _rewardConfigs) {
        if (sector.Id() == id) {
            return &sector;
        }
    }
    platform::Log::Error("LuckyWheelRewardsConfig", "GetLevelReward", "Reward not found: " + std::string(id));
    return nullptr;
}

// std::as_const selects the const overload; without it this method would call itself endlessly.
// Casting const away is sound because this overload runs only on a non-const config.
LuckyWheelRewardConfig* LuckyWheelRewardsConfig::GetReward(std::string_view id) {
    return const_cast<LuckyWheelRewardConfig*>(std::as_const(*this).GetReward(id));
}

LuckyWheelRewardsConfig LuckyWheelRewardsConfig::Load(const nlohmann::json& json, const std::string& source) {
    LuckyWheelRewardsConfig config;
    platform::JsonRecordReader reader(json, source, Owner);
    reader.Read("pity_spins_count", config._pitySpinsCount);
    reader.Read("pity_highlight_spins_left", config._pityHighlightSpinsLeft);
    const nlohmann::json& sectors = reader.Child("rewards");
    if (!sectors.is_array()) {
        reader.Warn("'rewards' is not an array; the wheel has no sectors");
        return config;
    }
    std::set<std::string> ids;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        // The index counts skipped entries too, so a warning points at the entry's place in the
        // JSON array and not in the loaded list.
        const std::string where = source + " rewards[" + std::to_string(i) + "]";
        platform::JsonRecordReader sectorReader(sectors[i], where, Owner);
        std::string id;
        int weight = 0;
        bool isJackpot = false;
        sectorReader.Read("id", id);
        sectorReader.Read("weight", weight);
        sectorReader.Read("is_jackpot", isJackpot);
        project::Rewards::RewardDataList rewards = LoadRewards(sectorReader.Child("rewards"), where);
        // The empty check comes first, so an empty id never enters the set. The first use of an id
        // wins: "a", "b", "a" loads two sectors. The set stores its own copy, which leaves id free
        // to be moved into the sector below.
        if (id.empty() || !ids.insert(id).second) {
            sectorReader.Warn("sector id '" + id + "' is empty or used before; sector skipped");
            continue;
        }
        config._rewardConfigs.emplace_back(std::move(id), weight, isJackpot, std::move(rewards));
    }
    return config;
}

}  // namespace brevok::App::LuckyWheel
