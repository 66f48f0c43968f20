// Copies the campaign sheet into the level configs, in this order: the linear funnel, the repeat
// funnel, every level's linear stages, every level's looped stages, the stage reward catalogue. A
// page without rows is skipped (logged) and its target keeps its values; a stage row for a level the
// catalogue lacks is skipped (logged); level-page rows naming such levels are still copied (logged),
// the funnel skips them when it meets them.
//
// The campaign must stay playable, so the applied sheet is checked: a linear funnel without a single
// linear stage rejects the whole sheet (logged; every value it changed goes back and the result is
// false, so the pipeline drops its pages); a looping funnel without any looped stage is logged as a
// configuration error (the funnel then replays the last linear stage). A reward cell of a type sheets
// cannot give leaves no reward in its set (logged). A reading that throws (a consumable reward with a
// bad bonus name) also puts every changed value back before the error goes on.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/balance/BaseSheetParsingProcessor.h"
#include "battle/campaign/CampaignSheetContainer.h"
#include "battle/levels/BotsStageData.h"
#include "battle/levels/LevelStageConfig.h"
#include "battle/levels/LevelsStagesRewardsConfig.h"

namespace brevok::Gameplays {

class LevelConfig;
class LevelsConfigs;

class BaseCampaignSheetParsingProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<CampaignSheetContainer> {
public:
    platform::Task<bool> TryProcess(CampaignSheetContainer& container) override;

    // Upgrade pairs in sheet order.
    [[nodiscard]] static std::vector<UpgradeValueData> CreateNeutralData(
        const std::vector<UpgradeSheetData>& upgrades);
    [[nodiscard]] static BotsStageData ConvertBotsData(const BotStageSheetData& bots);

protected:
    [[nodiscard]] virtual LevelsConfigs& GetLevelsConfig() = 0;
    [[nodiscard]] virtual LevelsStagesRewardsConfig& GetLevelsStagesRewardsConfig() = 0;
    // The level of id, or null (the catalogue logs it).
    [[nodiscard]] virtual LevelConfig* GetLevelConfig(std::string_view levelId) = 0;

private:
    struct Snapshot {
        std::vector<std::string> linear;
        std::vector<std::string> repeat;
        std::map<LevelConfig*, std::pair<std::vector<LevelStageConfig>, std::vector<LevelStageConfig>>>
            stages;
        std::vector<LevelStageRewardsData> rewards;
    };

    void ParseLinearLevels(const BaseLevelsSheet& sheet);
    void ParseLoopedLevels(const BaseLevelsSheet& sheet);
    void ParseLevelsStages(const BaseLevelStagesSheet& sheet, bool linear);
    void ParseStageRewards(const StageRewardsSheet& sheet);
    [[nodiscard]] bool CheckFunnels();
    void Restore();

    Snapshot _snapshot;
};

}  // namespace brevok::Gameplays
