// Copies the PvP sheet into the five configs, page by page in a fixed order (leagues, both
// upgrade pages together, rewards, search rows, simulator); a page that is empty or not valid keeps
// its configs and logs why. A leagues row for a league the config lacks is skipped. Always
// reports success.
#pragma once

#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/balance/CsvSheetParser.h"
#include "platform/di/Inject.h"
#include "pvp/matches/config/PvpRewardsMetaConfigs.h"
#include "pvp/matches/database/PvpEnemiesGamesSimulatorConfig.h"
#include "pvp/matches/leagues/PvpLeaguesConfig.h"
#include "pvp/matches/search/PvpBotsMetaConfigs.h"
#include "pvp/matches/search/PvpSearchOpponentsConfig.h"
#include "pvp/matches/sheet/PvpSheetContainer.h"

namespace brevok::Pvp {

// Holds the copying steps and leaves it to a subclass to say where the configs come from.
// TryProcess calls the private Parse methods, which fetch their targets through the protected
// getters, so a subclass supplies five configs and does not touch the parsing.
class BasePvpSheetParsingProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<PvpSheetContainer> {
public:
    // The container arrives as a mutable reference, but the steps take it as const and leave its
    // rows unchanged.
    platform::Task<bool> TryProcess(PvpSheetContainer& container) override;

protected:
    // The steps write through the returned references, so an override has to return the live
    // config and not a copy. A getter is called once its page has passed the check, and not at all
    // for a refused page.
    [[nodiscard]] virtual PvpLeaguesConfig& GetPvpLeaguesConfig() = 0;
    [[nodiscard]] virtual PvpBotsMetaConfigs& GetPvpBotsMetaConfigs() = 0;
    [[nodiscard]] virtual PvpRewardsMetaConfigs& GetPvpRewardsMetaConfigs() = 0;
    [[nodiscard]] virtual PvpSearchOpponentsConfig& GetPvpSearchOpponentsConfig() = 0;
    [[nodiscard]] virtual PvpEnemiesGamesSimulatorConfig& GetPvpEnemiesGamesSimulatorConfig() = 0;

private:
    // Each step checks its own input and returns early if it cannot be used, so none relies on
    // another having run.
    void ParseLeagues(const PvpSheetContainer& container);
    void ParseEnemyUpgrades(const PvpSheetContainer& container);
    void ParseRewards(const PvpSheetContainer& container);
    void ParseSearchOpponents(const PvpSheetContainer& container);
    void ParseSimulator(const PvpSheetContainer& container);
};

class PvpCsvSheetParsingProcessor final : public BasePvpSheetParsingProcessor {
public:
    using Inject = platform::di::Inject<PvpLeaguesConfig&, PvpBotsMetaConfigs&, PvpRewardsMetaConfigs&,
                                        PvpSearchOpponentsConfig&, PvpEnemiesGamesSimulatorConfig&>;
    // The parameters stand in the same order as the types in Inject; change the two together.
    PvpCsvSheetParsingProcessor(PvpLeaguesConfig& leagues, PvpBotsMetaConfigs& botsMeta,
                                PvpRewardsMetaConfigs& rewards, PvpSearchOpponentsConfig& search,
                                PvpEnemiesGamesSimulatorConfig& simulator)
        : _leagues(leagues), _botsMeta(botsMeta), _rewards(rewards), _search(search), _simulator(simulator) {}

protected:
    PvpLeaguesConfig& GetPvpLeaguesConfig() override { return _leagues; }
    PvpBotsMetaConfigs& GetPvpBotsMetaConfigs() override { return _botsMeta; }
    PvpRewardsMetaConfigs& GetPvpRewardsMetaConfigs() override { return _rewards; }
    PvpSearchOpponentsConfig& GetPvpSearchOpponentsConfig() override { return _search; }
    PvpEnemiesGamesSimulatorConfig& GetPvpEnemiesGamesSimulatorConfig() override { return _simulator; }

private:
    // Not owned: the configs must outlive this processor, and what it writes is seen by other
    // holders of the same objects.
    PvpLeaguesConfig& _leagues;
    PvpBotsMetaConfigs& _botsMeta;
    PvpRewardsMetaConfigs& _rewards;
    PvpSearchOpponentsConfig& _search;
    PvpEnemiesGamesSimulatorConfig& _simulator;
};

// Joins the container and the processor to the CSV parser through the template arguments; the
// class itself adds a name and passes the config on.
class PvpCsvSheetParser final
    : public Quenby::BalanceSheets::CsvSheetParser<PvpSheetContainer, PvpCsvSheetParsingProcessor> {
public:
    explicit PvpCsvSheetParser(Quenby::BalanceSheets::CsvSheetParserConfig config)
        : CsvSheetParser("PvpCsvSheetParser", std::move(config)) {}
};

}  // namespace brevok::Pvp
