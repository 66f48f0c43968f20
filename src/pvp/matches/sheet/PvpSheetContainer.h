// The PvP balance sheet, six pages:
//   leagues           "id" the league number (1 = first): scores.min / .max, bots.preset_id,
//                     bots.behaviour_id, bots.skins.Building / .Fighter / .Leader / .Color
//   core_upgrades     league_delta, upgrades.<EUpgradeType name>.min / .max
//   skins_upgrades    league_delta, upgrades.<SkinType name>.min / .max
//   search_opponents  elements[i].league_delta; rows in order
//   rewards           "id" Win or Lose: Soft.min / .max (floats), PvpScores.min / .max
//   simulator         delay, fights_delay.min / .max, fight_probability, win_probability; first row
// A range with its min above its max refuses its page: the page's configs keep their values.
#pragma once

#include <string>
#include <vector>

#include "app/balance/BaseSheetContainer.h"
#include "app/balance/MinMaxValue.h"
#include "pvp/matches/config/PvpRewardsMetaConfigs.h"

namespace brevok::Pvp {

class PvpSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    using IntRange = Quenby::BalanceSheets::MinMaxIntValue;
    using FloatRange = Quenby::BalanceSheets::MinMaxFloatValue;

    struct SkinsRecord {
        std::string Building;
        std::string Fighter;
        std::string Leader;
        std::string Color;
    };
    struct BotsRecord {
        std::string preset_id;
        std::string behaviour_id;
        SkinsRecord skins;
    };
    struct LeagueRow {
        int Id = 0;
        IntRange scores;
        BotsRecord bots;
    };
    // One range per type; a type without cells keeps (0, 0), the same as a type not listed.
    using UpgradeCells = IntRange;
    struct CoreUpgradesRecord {
        UpgradeCells Limit;
        UpgradeCells Start;
        UpgradeCells Spawn;
        UpgradeCells Speed;
        UpgradeCells DuplicateOnSpawn;
    };
    struct CoreUpgradesRow {
        std::string Id;
        int league_delta = 0;
        CoreUpgradesRecord upgrades;
    };
    struct SkinsUpgradesRecord {
        UpgradeCells Fighter;
        UpgradeCells Building;
        UpgradeCells Color;
        UpgradeCells Style;
        UpgradeCells Leader;
    };
    struct SkinsUpgradesRow {
        std::string Id;
        int league_delta = 0;
        SkinsUpgradesRecord upgrades;
    };
    struct SearchElement {
        int league_delta = 0;
    };
    struct SearchOpponentsRow {
        std::string Id;
        std::vector<SearchElement> elements;
    };
    struct RewardsRow {
        std::string Id;
        FloatRange Soft;
        IntRange PvpScores;
    };
    struct SimulatorRow {
        std::string Id;
        float delay = 0.0f;
        FloatRange fights_delay;
        float fight_probability = 0.0f;
        float win_probability = 0.0f;
    };

    explicit PvpSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    std::vector<LeagueRow> leagues;
    std::vector<CoreUpgradesRow> core_upgrades;
    std::vector<SkinsUpgradesRow> skins_upgrades;
    std::vector<SearchOpponentsRow> search_opponents;
    std::vector<RewardsRow> rewards;
    std::vector<SimulatorRow> simulator;
};

// The rewards page read: valid when it holds both a "Win" and a "Lose" row.
struct PvpRewardsSheet {
    bool IsValid = false;
    RewardsData RewardsForWin;
    RewardsData RewardsForLose;
    [[nodiscard]] static PvpRewardsSheet PostLoad(const std::vector<PvpSheetContainer::RewardsRow>& rows);
};

}  // namespace brevok::Pvp
