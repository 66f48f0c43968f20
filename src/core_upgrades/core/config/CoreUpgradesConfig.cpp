/*
 * Turns a JSON record into the core-upgrades config and later takes the balance values that
 * overwrite part of it. Load collects the balance block in locals that start at their defaults,
 * lets the record reader replace them, and then passes them to the Setup methods of the block. A
 * faulty list entry is logged and left out without stopping the rest of the load. The balance
 * setters write to the same block afterwards, but reach neither the upgrade types nor the two
 * switches.
 */
#include "core_upgrades/core/config/CoreUpgradesConfig.h"

#include <algorithm>
#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/JsonRecordReader.h"

namespace brevok::CoreUpgrades {

namespace {

using app::EUpgradeType;
using project::Rewards::ERewardType;

constexpr const char* ClassName = "CoreUpgradesConfig";

// Read in both directions: ReadUpgradeTypes finds a type by its name, UpgradeTypeName a name by
// its type. A type has to be listed here before a record can name it.
constexpr std::array<std::pair<std::string_view, EUpgradeType>, 5> UpgradeTypeNames{
    {{"Limit", EUpgradeType::Limit},
     {"Start", EUpgradeType::Start},
     {"Spawn", EUpgradeType::Spawn},
     {"Speed", EUpgradeType::Speed},
     {"DuplicateOnSpawn", EUpgradeType::DuplicateOnSpawn}}};

void Warn(std::string_view source, const std::string& text) {
    platform::Log::Warning(ClassName, "Load", std::string(source) + ": " + text);
}

// Keeps the order of the list and the first occurrence of each type: ["Speed", "Limit", "Speed"]
// gives Speed and Limit, with a warning for the third entry.
std::vector<EUpgradeType> ReadUpgradeTypes(const nlohmann::json& list, std::string_view source) {
    std::vector<EUpgradeType> types;
    if (list.is_null()) {
        return types;
    }
    if (!list.is_array()) {
        Warn(source, "'upgrade_types' is not a list; no types");
        return types;
    }
    for (const nlohmann::json& item : list) {
        bool known = false;
        // Tested first because get<std::string>() throws on any other JSON kind; an entry such as
        // 5 goes on to the warning below.
        if (item.is_string()) {
            for (const auto& [name, type] : UpgradeTypeNames) {
                if (item.get<std::string>() == name) {
                    // The name has matched, but known becomes true only if the type is not in the
                    // result yet, so a repeat ends in the same warning as an unknown name.
                    known = std::find(types.begin(), types.end(), type) == types.end();
                    if (known) {
                        types.push_back(type);
                    }
                    break;
                }
            }
        }
        if (!known) {
            Warn(source,
                 "'upgrade_types' entry " + item.dump() + " is no upgrade type or repeats one; skipped");
        }
    }
    return types;
}

// An empty text gives NEVER without a warning; a text that names no supported mode gives NEVER
// with one.
ECoreUpgradesAdsMode ReadAdsMode(platform::JsonRecordReader& fields, const char* key,
                                 std::string_view source) {
    std::string text;
    fields.Read(key, text);
    if (text.empty()) {
        return ECoreUpgradesAdsMode::NEVER;
    }
    ECoreUpgradesAdsMode mode = ECoreUpgradesAdsMode::NEVER;
    // The order matters: IsSupported looks at mode only after TryParse has succeeded in filling
    // it.
    if (!CoreUpgradesAdsModeExtensions::TryParse(text, mode) ||
        !CoreUpgradesAdsModeExtensions::IsSupported(mode)) {
        Warn(source,
             std::string("'") + key + "' \"" + text + "\" is not ALWAYS, SMART or NEVER; NEVER is used");
        return ECoreUpgradesAdsMode::NEVER;
    }
    return mode;
}

// Entries keep their list order; ranks are neither sorted nor checked for repeats here.
std::vector<CoreUpgradesRewardData> ReadRewards(const nlohmann::json& list, const char* key,
                                                std::string_view source) {
    std::vector<CoreUpgradesRewardData> rewards;
    if (list.is_null()) {
        return rewards;
    }
    if (!list.is_array()) {
        Warn(source, std::string("'") + key + "' is not a list; no rewards");
        return rewards;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Names the entry in log lines, as in "cycle_rewards[2]"; the index starts at 0 and counts
        // skipped entries too.
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        platform::JsonRecordReader fields(list[i], std::string(source) + ": " + where, ClassName);
        // 0 lies below the lowest valid rank, so an entry whose rank is not read fails the check
        // below, whereas an amount left at 0 passes it.
        int rank = 0;
        fields.Read("rank", rank);
        platform::JsonRecordReader reward(fields.Child("reward"),
                                          std::string(source) + ": " + where + ".reward", ClassName);
        std::string typeName;
        std::string id;
        int amount = 0;
        reward.Read("type", typeName);
        reward.Read("id", id);
        reward.Read("amount", amount);
        ERewardType type = ERewardType::NONE;
        // TryParse both tests the name and fills type, and the NONE test then refuses a name that
        // parses to no reward. Rank 1 with amount 0 is kept, rank 0 with amount 5 is skipped; the
        // id is not tested.
        if (rank < 1 || amount < 0 || !project::Rewards::RewardTypeExtensions::TryParse(typeName, type) ||
            type == ERewardType::NONE) {
            Warn(source, where + " needs a rank from 1, a reward type and an amount from 0; skipped");
            continue;
        }
        rewards.emplace_back(rank, type, std::move(id), amount);
    }
    return rewards;
}

}  // namespace

std::string CoreUpgradesConfig::UpgradeTypeName(EUpgradeType type) {
    for (const auto& [name, member] : UpgradeTypeNames) {
        if (member == type) {
            return std::string(name);
        }
    }
    // None has no entry in the table, so without this case it would be written as a number.
    return type == EUpgradeType::None ? "None" : std::to_string(static_cast<int>(type));
}

CoreUpgradesConfig CoreUpgradesConfig::Load(const nlohmann::json& json, std::string_view source) {
    CoreUpgradesConfig config;
    platform::JsonRecordReader fields(json, std::string(source), ClassName);
    config._upgradeTypes = ReadUpgradeTypes(fields.Child("upgrade_types"), source);
    fields.Read("reward_entity_template", config._rewardEntityTemplate);
    config._fallbackAdsMode = ReadAdsMode(fields, "fallback_ads_mode", source);

    const std::string blockSource = std::string(source) + ": remote_config_data";
    platform::JsonRecordReader block(fields.Child("remote_config_data"), blockSource, ClassName);
    bool ignoreRemoteConfig = false;
    bool isEnabled = false;
    bool enableNotifierOnAds = false;
    int availableFromLevel = 0;
    bool isMinishopEnabled = false;
    int maxUpgradesPerStage = 0;
    block.Read("ignore_remote_config", ignoreRemoteConfig);
    block.Read("is_enabled", isEnabled);
    block.Read("enable_notifier_on_ads", enableNotifierOnAds);
    block.Read("available_from_level", availableFromLevel);
    const ECoreUpgradesAdsMode adsMode = ReadAdsMode(block, "ads_mode", blockSource);
    block.Read("is_minishop_enabled", isMinishopEnabled);
    block.Read("max_upgrades_per_stage", maxUpgradesPerStage);
    // SetupConfig stores what it is given, so a negative count has to be raised here: -3 becomes 0
    // with a warning.
    if (maxUpgradesPerStage < 0) {
        Warn(blockSource, "'max_upgrades_per_stage' is below 0; 0 is used");
        maxUpgradesPerStage = 0;
    }
    // The switches have a setter of their own, so a later SetConfigBalance, which calls only
    // SetupConfig, leaves them as loaded.
    config._remoteConfigData.SetupSwitches(ignoreRemoteConfig, isEnabled);
    config._remoteConfigData.SetupConfig(enableNotifierOnAds, availableFromLevel, adsMode, isMinishopEnabled,
                                         maxUpgradesPerStage);
    config._remoteConfigData.SetupRewards(ReadRewards(block.Child("rewards"), "rewards", blockSource));
    config._remoteConfigData.SetupCycleRewards(
        ReadRewards(block.Child("cycle_rewards"), "cycle_rewards", blockSource));
    return config;
}

// Replaces all five scalars together, so a caller that changes one has to pass the current values
// of the others.
void CoreUpgradesConfig::SetConfigBalance(bool enableNotifierOnAds, int availableFromLevel,
                                          ECoreUpgradesAdsMode adsMode, bool isMinishopEnabled,
                                          int maxUpgradesPerStage) {
    _remoteConfigData.SetupConfig(enableNotifierOnAds, availableFromLevel, adsMode, isMinishopEnabled,
                                  maxUpgradesPerStage);
}

// Replaces the whole list and adds nothing to the old one; the cycle rewards stay as they are.
void CoreUpgradesConfig::SetRewardsBalance(std::vector<CoreUpgradesRewardData> rewards) {
    _remoteConfigData.SetupRewards(std::move(rewards));
}

void CoreUpgradesConfig::SetCycleRewardsBalance(std::vector<CoreUpgradesRewardData> cycleRewards) {
    _remoteConfigData.SetupCycleRewards(std::move(cycleRewards));
}

}  // namespace brevok::CoreUpgrades
