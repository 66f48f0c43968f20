/*
 * Moves loaded balance rows into the configs, turning sheet ranges into vectors on the way. The
 * configs are reached through virtual getters, so the steps do not depend on where the configs
 * live. The steps share no data, and a page that cannot be used ends its own step while the others
 * still run. Upgrades, rewards and search rows are handed over whole, while leagues and the
 * simulator update the existing config in place.
 */
#include "pvp/matches/sheet/PvpSheetParsingProcessor.h"

#include "platform/core/Log.h"

namespace brevok::Pvp {

namespace {

constexpr const char* ClassName = "BasePvpSheetParsingProcessor";

}  // namespace

// The body has no co_await, so the five steps run in one go; co_return is what makes this a
// coroutine that yields the Task.
platform::Task<bool> BasePvpSheetParsingProcessor::TryProcess(PvpSheetContainer& container) {
    ParseLeagues(container);
    ParseEnemyUpgrades(container);
    ParseRewards(container);
    ParseSearchOpponents(container);
    ParseSimulator(container);
    co_return true;
}

void BasePvpSheetParsingProcessor::ParseLeagues(const PvpSheetContainer& container) {
    if (container.leagues.empty()) {
        platform::Log::Info(ClassName, "ParseLeagues", " leaguesSheet is not valid");
        return;
    }
    PvpLeaguesConfig& config = GetPvpLeaguesConfig();
    for (const PvpSheetContainer::LeagueRow& row : container.leagues) {
        // Sheet ids count from 1 and the vector from 0: id 1 goes to index 0, and with five
        // leagues ids 0 and 6 are skipped.
        const int index = row.Id - 1;
        if (index < 0 || index >= config.LeaguesCount()) {
            continue;
        }
        const PvpSheetContainer::SkinsRecord& skins = row.bots.skins;
        // Rows are applied in sheet order, so for a repeated id SetBalance runs again with the
        // later row. The four skin strings go by position, and a swapped pair would still compile.
        config.LeagueConfigs[static_cast<std::size_t>(index)].SetBalance(
            row.scores.ToVector2Int(), BotData{row.bots.preset_id,
                                               row.bots.behaviour_id,
                                               {skins.Building, skins.Fighter, skins.Leader, skins.Color}});
    }
}

void BasePvpSheetParsingProcessor::ParseEnemyUpgrades(const PvpSheetContainer& container) {
    // One SetBalance call sets both lists, so both pages are needed; with either one empty,
    // neither list is changed.
    if (container.core_upgrades.empty() || container.skins_upgrades.empty()) {
        platform::Log::Info(ClassName, "ParseEnemyUpgrades", " enemyUpgradesSheet is not valid");
        return;
    }
    std::vector<PvpBotUpgradesData> upgrades;
    for (const PvpSheetContainer::CoreUpgradesRow& row : container.core_upgrades) {
        const PvpSheetContainer::CoreUpgradesRecord& u = row.upgrades;
        // The ranges share one type, so a wrong pairing would compile: each key must stand beside
        // the field of the same name.
        upgrades.push_back({row.league_delta,
                            {{app::EUpgradeType::Limit, u.Limit.ToVector2Int()},
                             {app::EUpgradeType::Start, u.Start.ToVector2Int()},
                             {app::EUpgradeType::Spawn, u.Spawn.ToVector2Int()},
                             {app::EUpgradeType::Speed, u.Speed.ToVector2Int()},
                             {app::EUpgradeType::DuplicateOnSpawn, u.DuplicateOnSpawn.ToVector2Int()}}});
    }
    std::vector<PvpBotSkinsUpgradesData> skins;
    for (const PvpSheetContainer::SkinsUpgradesRow& row : container.skins_upgrades) {
        const PvpSheetContainer::SkinsUpgradesRecord& u = row.upgrades;
        skins.push_back({row.league_delta,
                         {{Bots::SkinType::Fighter, u.Fighter.ToVector2Int()},
                          {Bots::SkinType::Building, u.Building.ToVector2Int()},
                          {Bots::SkinType::Color, u.Color.ToVector2Int()},
                          {Bots::SkinType::Style, u.Style.ToVector2Int()},
                          {Bots::SkinType::Leader, u.Leader.ToVector2Int()}}});
    }
    GetPvpBotsMetaConfigs().SetBalance(std::move(upgrades), std::move(skins));
}

// Win and lose rewards are set together, or both are kept when PostLoad finds one of the rows
// missing.
void BasePvpSheetParsingProcessor::ParseRewards(const PvpSheetContainer& container) {
    const PvpRewardsSheet sheet = PvpRewardsSheet::PostLoad(container.rewards);
    if (!sheet.IsValid) {
        platform::Log::Info(ClassName, "ParseRewards", "rewardsSheet is not valid");
        return;
    }
    GetPvpRewardsMetaConfigs().SetBalance(sheet.RewardsForWin, sheet.RewardsForLose);
}

// Row order is kept, since a row's position is the net record it serves: the third row becomes
// index 2, for two more wins than losses. The row's id is not read.
void BasePvpSheetParsingProcessor::ParseSearchOpponents(const PvpSheetContainer& container) {
    if (container.search_opponents.empty()) {
        platform::Log::Info(ClassName, "ParseSearchOpponents", "searchOpponentsSheet is not valid");
        return;
    }
    std::vector<EnemiesLeaguesConfig> rows;
    rows.reserve(container.search_opponents.size());
    for (const PvpSheetContainer::SearchOpponentsRow& row : container.search_opponents) {
        EnemiesLeaguesConfig deltas;
        for (const PvpSheetContainer::SearchElement& element : row.elements) {
            deltas.LeagueDeltas.push_back(element.league_delta);
        }
        rows.push_back(std::move(deltas));
    }
    GetPvpSearchOpponentsConfig().SetBalance(std::move(rows));
}

void BasePvpSheetParsingProcessor::ParseSimulator(const PvpSheetContainer& container) {
    if (container.simulator.empty()) {
        platform::Log::Info(ClassName, "ParseSimulator", "simulatorSheet is not valid");
        return;
    }
    // front() relies on the empty check above. Rows after the first are ignored.
    const PvpSheetContainer::SimulatorRow& row = container.simulator.front();
    PvpEnemiesGamesSimulatorConfig& config = GetPvpEnemiesGamesSimulatorConfig();
    config.SimulateDelay = row.delay;
    config.SimulateFightsDelay = row.fights_delay.ToVector2();
    config.FightProbability = row.fight_probability;
    config.WinProbability = row.win_probability;
}

}  // namespace brevok::Pvp
