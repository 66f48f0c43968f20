// The race's configuration, loaded from configs/region_rush/region_rush.json: the rivals per stage,
// the stages in order (replaced from the "stages" sheet page), the rivals' skin filters, one visual
// entry per stage number and the local defaults of the remote switch. Load reports every refused
// stage and every stage without a visual entry with its source; a refused stage keeps the table
// it would have replaced. Plain data.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "battle/rewards/RewardsCollectionData.h"
#include "platform/render/Color.h"
#include "skins/skin_system/Filter.h"

namespace brevok::RegionRush {

struct RegionRushRewardsData {
    project::Rewards::RewardsCollectionData RewardsCollectionData;
};

// One stage: the rivals' base speed in steps per minute, the steps to win, the range of the
// rivals' speed factors (x lowest, y highest) and the rewards.
struct RegionRushStageData {
    float LevelsPerMinute = 1.0f;
    int LevelsInStage = 3;
    glm::vec2 LevelsPerMinuteRandomRange{0.5f, 0.9f};
    RegionRushRewardsData RewardsData;

    [[nodiscard]] bool Equals(const RegionRushStageData& other) const;
};

// What the windows draw for one stage number (1-based). Sprites are image asset paths.
struct RegionRushStageVisualData {
    int RegionNumber = 1;
    std::string LocalizedStageString;
    platform::Color BackgroundLeaderboardColor = platform::Color::Rgb(40, 60, 90);
    std::string StartHeaderSprite;
    std::string StartStageFontMaterial;
    std::string MapSprite;
    std::string MapWithBorderSprite;
    platform::Color RoadFadeColor = platform::Color::Rgb(60, 60, 60);
    platform::Color RoadMarksColor = platform::Color::Rgb(230, 230, 230);
    std::string OpenChest;
    std::string ClosedChest;
};

struct RegionRushRemoteConfigData {
    bool IgnoreRemoteConfig = false;
    bool IsEnabled = true;
    int ActivateFromLevel = 12;
};

class RegionRushConfig {
public:
    [[nodiscard]] int BotsCount() const { return _botsCount; }
    [[nodiscard]] const std::vector<RegionRushStageData>& StagesData() const { return _stagesData; }
    [[nodiscard]] const Quenby::SkinSystem::Filter& LeaderSkinFilter() const { return _leaderSkinFilter; }
    [[nodiscard]] const Quenby::SkinSystem::Filter& ColorSkinFilter() const { return _colorSkinFilter; }
    [[nodiscard]] const std::vector<RegionRushStageVisualData>& VisualData() const { return _visualData; }
    [[nodiscard]] const RegionRushRemoteConfigData& RemoteConfigData() const { return _remoteConfigData; }

    // Replaces the stages unless the new table equals the current one.
    void SetBalance(std::vector<RegionRushStageData> stages);

    // Reads the config; bad values are logged with source and fall back to the defaults above.
    [[nodiscard]] static RegionRushConfig Load(const nlohmann::json& json, const std::string& source);
    // True when the stage is usable (levels_in_stage at least 1, min not above max, every reward
    // grantable); otherwise false with the reason in error.
    [[nodiscard]] static bool IsValidStage(const RegionRushStageData& stage, std::string& error);

    // Logs each stage number (1-based) that no visual entry names; used again after a sheet replaced
    // the stages.
    void ReportMissingVisuals(const std::string& source) const;

    // For tests and the loader.
    void SetBotsCount(int count) { _botsCount = count; }
    void SetStages(std::vector<RegionRushStageData> stages) { _stagesData = std::move(stages); }
    void SetFilters(Quenby::SkinSystem::Filter leader, Quenby::SkinSystem::Filter color);
    void SetVisualData(std::vector<RegionRushStageVisualData> visuals) { _visualData = std::move(visuals); }
    void SetRemoteConfigData(RegionRushRemoteConfigData data) { _remoteConfigData = data; }

private:
    int _botsCount = 5;
    std::vector<RegionRushStageData> _stagesData;
    Quenby::SkinSystem::Filter _leaderSkinFilter;
    Quenby::SkinSystem::Filter _colorSkinFilter;
    std::vector<RegionRushStageVisualData> _visualData;
    RegionRushRemoteConfigData _remoteConfigData;
};

}  // namespace brevok::RegionRush
