// One stage of a level as the campaign plays it: the difficulty label, the neutral buildings'
// upgrade values, the bot set-up and the id of the stage's win reward set. A value, copied on read.
#pragma once

#include <string>
#include <vector>

#include "battle/levels/BotsStageData.h"
#include "battle/levels/EStageDifficulty.h"

namespace brevok::Gameplays {

struct NeutralStageData {
    UpgradesStageData Upgrades;

    void SetBalance(std::vector<UpgradeValueData> upgrades) { Upgrades.SetData(std::move(upgrades)); }
    friend bool operator==(const NeutralStageData&, const NeutralStageData&) = default;
};

class LevelStageConfig {
public:
    LevelStageConfig() = default;
    LevelStageConfig(EStageDifficulty difficulty, std::vector<UpgradeValueData> neutral,
                     const BotsStageData& bots, std::string winRewardsId) {
        SetBalance(difficulty, std::move(neutral), bots, std::move(winRewardsId));
    }

    [[nodiscard]] EStageDifficulty StageDifficulty() const { return _stageDifficulty; }
    // The neutral buildings' upgrade values.
    [[nodiscard]] const std::vector<UpgradeValueData>& Neutral() const {
        return _neutral.Upgrades.Upgrades();
    }
    [[nodiscard]] const BotsStageData& Bots() const { return _bots; }
    [[nodiscard]] const std::string& WinRewardsId() const { return _winRewardsId; }

    // Sets every field, in order: difficulty, neutral values, bots, rewards id.
    void SetBalance(EStageDifficulty difficulty, std::vector<UpgradeValueData> neutral,
                    const BotsStageData& bots, std::string winRewardsId) {
        _stageDifficulty = difficulty;
        _neutral.SetBalance(std::move(neutral));
        _bots.SetBalance(bots);
        _winRewardsId = std::move(winRewardsId);
    }

    friend bool operator==(const LevelStageConfig&, const LevelStageConfig&) = default;

private:
    EStageDifficulty _stageDifficulty = EStageDifficulty::NONE;
    NeutralStageData _neutral;
    BotsStageData _bots;
    std::string _winRewardsId;
};

}  // namespace brevok::Gameplays
