// One rival of a stage: its slot, whether it finished, its steps and the fraction of the next one,
// the simulated seconds, nickname, speed factor and leader and colour skin ids. Saved together with
// the other rivals under "region_rush_bot_data" as {"Items": [{field: value, ...}]}. The wrapper is
// the running game's view of one record and raises LevelChanged on every level set.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Event.h"

namespace brevok::RegionRush {

struct RegionRushLeaderboardData {
    int Id = 0;
    bool IsCompleted = false;
    int Level = 0;
    float Progress = 0.0f;
    float TotalSeconds = 0.0f;
    std::string Name;
    float RandomFactor = 1.0f;
    std::string LeaderSkinId;
    std::string ColorSkinId;
};

// Appends the record's saved object to out (no allocation once out has room).
void AppendJson(const RegionRushLeaderboardData& data, std::string& out);
// Reads a saved object; false when it is not an object or a member has the wrong type (missing
// members keep their defaults).
[[nodiscard]] bool TryReadJson(const nlohmann::json& json, RegionRushLeaderboardData& data);

using LeaderboardRecord = RegionRushLeaderboardData;

class RegionRushLeaderboardDataWrapper final {
public:
    explicit RegionRushLeaderboardDataWrapper(LeaderboardRecord data) : _data(std::move(data)) {}
    RegionRushLeaderboardDataWrapper(const RegionRushLeaderboardDataWrapper&) = delete;
    RegionRushLeaderboardDataWrapper& operator=(const RegionRushLeaderboardDataWrapper&) = delete;

    [[nodiscard]] const LeaderboardRecord& RegionRushLeaderboardData() const { return _data; }
    [[nodiscard]] int Id() const { return _data.Id; }
    [[nodiscard]] bool IsCompleted() const { return _data.IsCompleted; }
    [[nodiscard]] int Level() const { return _data.Level; }
    [[nodiscard]] float Progress() const { return _data.Progress; }
    [[nodiscard]] float TotalSeconds() const { return _data.TotalSeconds; }
    [[nodiscard]] const std::string& Name() const { return _data.Name; }
    [[nodiscard]] float RandomFactor() const { return _data.RandomFactor; }
    [[nodiscard]] const std::string& LeaderSkinId() const { return _data.LeaderSkinId; }
    [[nodiscard]] const std::string& ColorSkinId() const { return _data.ColorSkinId; }

    // Sets the level and raises LevelChanged.
    void ChangeLevel(int level);
    void IncrementLevel() { ChangeLevel(_data.Level + 1); }
    // Adds value to the progress.
    void ChangeProgress(float value) { _data.Progress += value; }
    void AddTotalSeconds(float value) { _data.TotalSeconds += value; }
    // Level = levelsAmount, progress 0, completed; LevelChanged is raised again.
    void MarkAsCompleted(int levelsAmount);
    // Replaces the skin ids (a saved id that names no skin).
    void ChangeSkins(std::string leaderSkinId, std::string colorSkinId);

    platform::Event<int, RegionRushLeaderboardDataWrapper&> LevelChanged;

private:
    LeaderboardRecord _data;
};

}  // namespace brevok::RegionRush
