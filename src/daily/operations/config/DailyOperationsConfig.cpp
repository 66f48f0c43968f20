/*
 * Holds the lookups and comparisons of the daily operations config and the loader of its JSON
 * asset. Reward set ids go through EqualsIgnoreCase both when searched and when compared, while
 * operations are found by exact number. Load fills only the switches and the opening level; the
 * lists stay empty until their SetBalance is called.
 */
#include "daily/operations/config/DailyOperationsConfig.h"

#include <cctype>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/store/JsonRecordReader.h"

namespace brevok::App::DailyOperations::Configs {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The cast matters: std::tolower is undefined for negative values other than EOF, which a
        // plain char above 127 can become.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

float DailyOperationsBotSkinLevelMultipliers::GetMultiplier(Quenby::SkinSystem::SkinType skinType) const {
    switch (skinType) {
        case Quenby::SkinSystem::SkinType::Fighter:
            return Fighter;
        case Quenby::SkinSystem::SkinType::Building:
            return Building;
        case Quenby::SkinSystem::SkinType::Leader:
            return Leader;
        default:
            break;
    }
    throw std::out_of_range("skinType");
}

const OperationData* DailyOperationsOperationsConfig::FindOperation(int operationId) const {
    for (const OperationData& operation : _operations) {
        if (operation.Id == operationId) {
            // Points into _operations, so it is good only until the next SetBalance.
            return &operation;
        }
    }
    return nullptr;
}

void DailyOperationsWinRewardsConfig::SetBalance(std::vector<WinRewardsData> winRewards) {
    // Equal data leaves the old vector alone, so pointers handed out by FindRewards stay valid;
    // different data invalidates them. As ids compare without case, a change from "Win" to "win"
    // alone keeps the old spelling.
    if (IsSameBalanceData(_winRewards, winRewards)) {
        return;
    }
    _winRewards = std::move(winRewards);
}

bool DailyOperationsWinRewardsConfig::IsSameBalanceData(const std::vector<WinRewardsData>& a,
                                                        const std::vector<WinRewardsData>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    // Pairs are matched by position, so the same sets in another order count as different.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!EqualsIgnoreCase(a[i].Id, b[i].Id) || !a[i].Rewards.Equals(b[i].Rewards.Rewards())) {
            return false;
        }
    }
    return true;
}

const WinRewardsData* DailyOperationsWinRewardsConfig::FindRewards(std::string_view id) const {
    for (const WinRewardsData& rewards : _winRewards) {
        if (EqualsIgnoreCase(rewards.Id, id)) {
            return &rewards;
        }
    }
    return nullptr;
}

DailyOperationsConfig DailyOperationsConfig::Load(const nlohmann::json& json, std::string_view source) {
    DailyOperationsConfig config;
    if (!json.is_object()) {
        // A root that is not an object yields the in-class defaults: enabled, open from level 1,
        // modifiers allowed, rolls tied to the date.
        return config;
    }
    platform::JsonRecordReader reader(json, std::string(source), "DailyOperationsConfig");
    reader.Read("ignoreRemoteConfig", config._remoteConfigData._ignoreRemoteConfig);
    reader.Read("isEnabled", config._remoteConfigData._isEnabled);
    reader.Read("availableFromLevel", config._balanceData._availableFromLevel);
    reader.Read("isModifiersDisabled", config._balanceData._isModifiersDisabled);
    // Seeded with the present value, so a missing key writes the default true back unchanged.
    bool isRandomDependsOnDate = config._modifiersConfig.IsRandomDependsOnDate();
    reader.Read("isRandomDependsOnDate", isRandomDependsOnDate);
    config._modifiersConfig.SetIsRandomDependsOnDate(isRandomDependsOnDate);
    return config;
}

}  // namespace brevok::App::DailyOperations::Configs
