/*
 * Converts battle values into the form the records keep, and the records into named event
 * parameters. The stop type and the reward lists are converted in the constructors, so the saved
 * block already holds the converted values. The result, reward and skin texts are built only when
 * parameters are written, from the stored fields, so a reloaded record yields the same text. The
 * parameter names set here are independent of the field names used in the saved JSON.
 */
#include "battle/analytics/GameplayAnalyticsEventsData.h"

#include <algorithm>
#include <cctype>

#include "services/analytics/core/AnalyticsParameters.h"

namespace brevok::Gameplays::Analytics {

namespace {

// Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for
// negative values other than EOF, which a plain char above 127 can become.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Copies the pairs in their given order and keeps repeated ids as separate entries, since the
// source is a vector despite its alias. Null gives an empty list.
std::vector<ResourceData> ToArray(const RewardsMap* map) {
    std::vector<ResourceData> entries;
    if (map != nullptr) {
        for (const auto& [id, amount] : *map) {
            entries.push_back({id, amount});
        }
    }
    return entries;
}

}  // namespace

std::string LevelAnalyticsEventData::LevelType(EGameMode mode) {
    switch (mode) {
        case EGameMode::MAIN_SAGA:
            return "main_saga";
        case EGameMode::PVP:
            return "pvp";
        case EGameMode::DAILY_OPERATIONS:
            return "daily_operation";
    }
    // A value that matches no case, such as an unknown number read from a saved block, is reported
    // as the main saga.
    return "main_saga";
}

void LevelAnalyticsEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    data.Set("level_type", LevelType(_gameMode));
    data.Set("level_name", _levelName);
    data.Set("level_try", static_cast<std::int32_t>(_levelTry));
}

void LevelCommonAnalyticsEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    data.Set("level_number", static_cast<std::int32_t>(_levelNumber));
    data.Set("level_count", static_cast<std::int32_t>(_levelCount));
    data.Set("level_loop", static_cast<std::int32_t>(_levelLoop));
}

LevelResultAnalyticsEventData::EGameResult LevelResultAnalyticsEventData::GetLevelResult(StopType stop) {
    const int value = static_cast<int>(stop);
    // The shift leaves 0 free for NONE: stop value 0 becomes 1 (WIN), 3 becomes 4 (GAME_CLOSED),
    // while -1 or 4 gives NONE.
    return value >= 0 && value <= 3 ? static_cast<EGameResult>(value + 1) : EGameResult::NONE;
}

void LevelResultAnalyticsEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    // Indexed by the number of EGameResult, so the order must follow that enum.
    static constexpr const char* Names[] = {"none", "win", "lose", "leave", "game_closed"};
    const int index = static_cast<int>(_result);
    // The range check matters because the result can come from saved JSON, where a number such as
    // 7 would otherwise read past the array.
    data.Set("result", index >= 0 && index <= 4 ? Names[index] : "none");
    data.Set("progress", static_cast<std::int32_t>(_progress));
    data.Set("time", static_cast<std::int32_t>(_time));
    data.Set("continue", static_cast<std::int32_t>(_continue));
    data.Set("leader_ability_used", static_cast<std::int32_t>(_leaderAbilityUsed));
}

LevelResourcesAnalyticsEventData::LevelResourcesAnalyticsEventData(const RewardsMap* spends,
                                                                   bool takeMoreReward,
                                                                   const RewardsMap* rewards)
    : _spends(ToArray(spends)), _takeMoreReward(takeMoreReward), _rewards(ToArray(rewards)) {}

std::string LevelResourcesAnalyticsEventData::RewardText() const {
    std::string text;
    for (const ResourceData& reward : _rewards) {
        // Every entry adds at least a colon and a number, so empty text means the first entry even
        // if an id is empty. {SOFT, 50} and {Box, 1} give "soft:50/box:1".
        if (!text.empty()) {
            text += '/';
        }
        text += Lower(reward._id) + ":" + std::to_string(reward._amount);
    }
    return text;
}

void LevelResourcesAnalyticsEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    data.Set("take_more_reward", _takeMoreReward);
    data.Set("reward", RewardText());
}

std::string LevelSkinsAnalyticsEventData::SkinName() const {
    // Levels are written as stored, without an offset, and ids keep their case. A default record
    // gives ":0/:0/:0".
    return _building + ":" + std::to_string(_buildingSkinLevel) + "/" + _fighter + ":" +
           std::to_string(_fighterSkinLevel) + "/" + _leader + ":" + std::to_string(_leaderLevel);
}

void LevelSkinsAnalyticsEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    data.Set(AnalyticsKeys::SKIN_NAME, SkinName());
}

void LevelUpgradesEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    data.Set(AnalyticsKeys::UPGRADE_START, _startPopulation);
    data.Set(AnalyticsKeys::UPGRADE_SPAWN, _populationRate);
}

void LevelBotsAnalyticsEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    data.Set(AnalyticsKeys::BOT, _botName);
}

}  // namespace brevok::Gameplays::Analytics
