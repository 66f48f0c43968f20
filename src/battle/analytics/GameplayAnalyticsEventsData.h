// The saved parameter blocks of a campaign battle's analytics events: each record is kept in the
// settings store between runs (its block key) and writes its event parameters. Plain values.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/modes/EGameMode.h"
#include "battle/state/StopType.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"
#include "services/analytics/saves/ISerializedAnalyticsEventData.h"

namespace brevok::Gameplays::Analytics {

using RewardsMap = std::vector<std::pair<std::string, int>>;

// Which level was played, in which mode and on which try. All three events of GameplayAnalytics
// require this block, so none of them is sent without it.
class LevelAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData,
                                      public Dravik::Analytics::ISerializedAnalyticsEventData {
public:
    // Blocks are looked up by this key, so changing it makes those already saved unreachable. Each
    // record type needs a key of its own, or one block would be read as another.
    static constexpr std::string_view PREFS_KEY = "level";
    // By default nlohmann's get<T>() creates an empty object first and then fills it, which needs
    // this constructor.
    LevelAnalyticsEventData() = default;
    LevelAnalyticsEventData(std::string levelName, int levelTry, EGameMode gameMode)
        : _levelName(std::move(levelName)), _levelTry(levelTry), _gameMode(gameMode) {}
    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;
    // "daily_operation" for the daily mode, else the mode's member name in lower case.
    [[nodiscard]] static std::string LevelType(EGameMode mode);
    // Generates the JSON conversion with the field names as keys, underscore included. Reading
    // throws when a key is absent, so renaming or adding a field makes blocks saved earlier
    // unreadable unless the caller handles that.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(LevelAnalyticsEventData, _levelName, _levelTry, _gameMode)

private:
    std::string _levelName;
    int _levelTry = 0;
    EGameMode _gameMode = EGameMode::MAIN_SAGA;
};

// Numeric position of the level. GameplayAnalytics reads it only for the level number it gives to
// attribution; it is not one of the records in the three events.
class LevelCommonAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData,
                                            public Dravik::Analytics::ISerializedAnalyticsEventData {
public:
    static constexpr std::string_view PREFS_KEY = "level_common";
    LevelCommonAnalyticsEventData() = default;
    LevelCommonAnalyticsEventData(int levelNumber, int levelCount, int levelLoop)
        : _levelNumber(levelNumber), _levelCount(levelCount), _levelLoop(levelLoop) {}
    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;
    // 0 in a default record, which is also what the caller sees when no block was saved.
    [[nodiscard]] int LevelNumber() const { return _levelNumber; }
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(LevelCommonAnalyticsEventData, _levelNumber, _levelCount, _levelLoop)

private:
    int _levelNumber = 0;
    int _levelCount = 0;
    int _levelLoop = 0;
};

// How the battle ended and what was measured during it. Required for "level_finish" alone.
class LevelResultAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData,
                                            public Dravik::Analytics::ISerializedAnalyticsEventData {
public:
    static constexpr std::string_view PREFS_KEY = "level_result";
    // These numbers are saved in the block and index the table of result names, so a change must
    // keep both in step.
    enum class EGameResult { NONE = 0, WIN = 1, LOSE = 2, LEAVE = 3, GAME_CLOSED = 4 };

    LevelResultAnalyticsEventData() = default;
    // The stop type is translated here once and not kept, so a later change to its numbering does
    // not alter results already saved.
    LevelResultAnalyticsEventData(StopType stop, int progress, int time, int continues, int leaderAbilityUsed)
        : _result(GetLevelResult(stop)),
          _progress(progress),
          _time(time),
          _continue(continues),
          _leaderAbilityUsed(leaderAbilityUsed) {}
    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;
    // StopType + 1 for Win, Lose, Leave and Close; NONE for anything else.
    [[nodiscard]] static EGameResult GetLevelResult(StopType stop);
    // False for NONE as well, so an unknown stop reason counts as not won.
    [[nodiscard]] bool IsWin() const { return _result == EGameResult::WIN; }
    // The result is stored as its plain number, and reading does not check that it belongs to a
    // member.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(LevelResultAnalyticsEventData, _result, _progress, _time, _continue,
                                   _leaderAbilityUsed)

private:
    // A default record is neither a win nor a loss until it is filled.
    EGameResult _result = EGameResult::NONE;
    int _progress = 0;
    int _time = 0;
    int _continue = 0;
    int _leaderAbilityUsed = 0;
};

// One resource and its amount, as a named pair that can be written to JSON.
struct ResourceData {
    std::string _id;
    int _amount = 0;
    // The enclosing record relies on this conversion: its vectors become arrays of objects such as
    // {"_amount":50,"_id":"SOFT"}. The id keeps its case here; lower case is applied only in the
    // event text.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(ResourceData, _id, _amount)
};

// Resources of the battle. Its presence is required for both "level_finish" and "result_window",
// but only the latter carries its parameters.
class LevelResourcesAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData,
                                               public Dravik::Analytics::ISerializedAnalyticsEventData {
public:
    static constexpr std::string_view PREFS_KEY = "level_resources";
    LevelResourcesAnalyticsEventData() = default;
    // Both maps are copied during construction and the pointers are not kept, so the caller may
    // release them afterwards. Null stands for no entries.
    LevelResourcesAnalyticsEventData(const RewardsMap* spends, bool takeMoreReward,
                                     const RewardsMap* rewards);
    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;
    // "id:amount" pairs, ids in lower case, joined by "/"; empty without rewards.
    [[nodiscard]] std::string RewardText() const;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(LevelResourcesAnalyticsEventData, _spends, _takeMoreReward, _rewards)

private:
    // Order is that of the map passed in, and it survives saving because a JSON array keeps its
    // order.
    std::vector<ResourceData> _spends;
    bool _takeMoreReward = false;
    std::vector<ResourceData> _rewards;
};

// The player's loadout in the battle: building, fighter and leader skins (pretty ids) with their
// upgrade levels.
class LevelSkinsAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData,
                                           public Dravik::Analytics::ISerializedAnalyticsEventData {
public:
    static constexpr std::string_view PREFS_KEY = "level_skins";
    class AnalyticsKeys {
    public:
        static constexpr std::string_view SKIN_NAME = "skin_name";
    };

    LevelSkinsAnalyticsEventData() = default;
    // The strings are taken by value and moved into the fields, so a caller that passes
    // temporaries avoids a copy. Each id is followed by its own level; swapping two levels would
    // still compile.
    LevelSkinsAnalyticsEventData(std::string building, int buildingSkinLevel, std::string fighter,
                                 int fighterSkinLevel, std::string leader, int leaderLevel)
        : _building(std::move(building)),
          _buildingSkinLevel(buildingSkinLevel),
          _fighter(std::move(fighter)),
          _fighterSkinLevel(fighterSkinLevel),
          _leader(std::move(leader)),
          _leaderLevel(leaderLevel) {}
    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;
    // "building:level/fighter:level/leader:level".
    [[nodiscard]] std::string SkinName() const;
    // Ids and levels are saved separately rather than as the joined text, so the text's format can
    // change without touching saved blocks.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(LevelSkinsAnalyticsEventData, _building, _buildingSkinLevel, _fighter,
                                   _fighterSkinLevel, _leader, _leaderLevel)

private:
    std::string _building;
    int _buildingSkinLevel = 0;
    std::string _fighter;
    int _fighterSkinLevel = 0;
    std::string _leader;
    int _leaderLevel = 0;
};

// The player's start population and population rate upgrades in the battle.
class LevelUpgradesEventData final : public Dravik::Analytics::BaseAnalyticsEventData,
                                     public Dravik::Analytics::ISerializedAnalyticsEventData {
public:
    static constexpr std::string_view PREFS_KEY = "level_upgrades";
    class AnalyticsKeys {
    public:
        static constexpr std::string_view UPGRADE_START = "upgrade_start";
        static constexpr std::string_view UPGRADE_SPAWN = "upgrade_spawn";
    };

    LevelUpgradesEventData() = default;
    // Kept as floats from here through JSON to the event parameters, so fractional values are not
    // rounded to whole numbers.
    LevelUpgradesEventData(float startPopulation, float populationRate)
        : _startPopulation(startPopulation), _populationRate(populationRate) {}
    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;
    // Both keys must be present on reading; a block with only one of them does not load as a
    // half-filled record.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(LevelUpgradesEventData, _startPopulation, _populationRate)

private:
    float _startPopulation = 0.0f;
    float _populationRate = 0.0f;
};

// The opponent bot of the battle, by its preset's name.
class LevelBotsAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData,
                                          public Dravik::Analytics::ISerializedAnalyticsEventData {
public:
    static constexpr std::string_view PREFS_KEY = "level_bots";
    class AnalyticsKeys {
    public:
        static constexpr std::string_view BOT = "bot";
    };

    LevelBotsAnalyticsEventData() = default;
    explicit LevelBotsAnalyticsEventData(std::string botName) : _botName(std::move(botName)) {}
    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;
    // Refers to the record's own string, so it must not be used after the record is gone. Empty in
    // a default record.
    [[nodiscard]] const std::string& BotName() const { return _botName; }
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(LevelBotsAnalyticsEventData, _botName)

private:
    std::string _botName;
};

}  // namespace brevok::Gameplays::Analytics
