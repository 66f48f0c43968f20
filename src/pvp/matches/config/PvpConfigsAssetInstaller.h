// Binds PvP's configuration assets, each as one shared instance, so the balance sheet and the PvP
// services see the same values: the leagues, the bots' meta levels, the result rewards, the
// search's rows and the simulator's pace; also the activation config, the names and leaderboard
// settings and where the PvP files live (all of PvP's content is bound here, once). FromAssets reads them
// from configs/pvp/ (a missing or broken file is logged and keeps the built-in values).
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/di/Installer.h"
#include "pvp/matches/config/PvpConfig.h"
#include "pvp/matches/config/PvpRewardsMetaConfigs.h"
#include "pvp/matches/database/PvpEnemiesDataController.h"
#include "pvp/matches/database/PvpEnemiesGamesSimulatorConfig.h"
#include "pvp/matches/leaderboard/PvpLeaderboardItemData.h"
#include "pvp/matches/leagues/PvpLeaguesConfig.h"
#include "pvp/matches/names/PvpPlayersNamesConfig.h"
#include "pvp/matches/search/PvpBotsMetaConfigs.h"
#include "pvp/matches/search/PvpSearchOpponentsConfig.h"

namespace Quenby::BalanceSheets {
class BaseCsvSheetParser;
}

namespace brevok::Pvp {

struct PvpConfigs {
    PvpConfig Config;
    PvpLeaguesConfig Leagues;
    PvpBotsMetaConfigs BotsMeta;
    PvpRewardsMetaConfigs Rewards;
    PvpSearchOpponentsConfig SearchOpponents;
    PvpEnemiesGamesSimulatorConfig Simulator;
    PvpPlayersNamesConfig Names;
    PvpLeaderboardsConfig Leaderboards;
};

class PvpConfigsAssetInstaller final : public platform::di::IInstaller {
public:
    PvpConfigsAssetInstaller(PvpConfigs configs, PvpFilesLocation files)
        : _configs(std::move(configs)), _files(std::move(files)) {}
    // Reads configs/pvp/*.json under assetsRoot; files maps the data folder and the assets.
    [[nodiscard]] static PvpConfigsAssetInstaller FromAssets(const std::filesystem::path& assetsRoot,
                                                             const std::filesystem::path& dataFolder);
    [[nodiscard]] static PvpConfigs LoadConfigs(const std::filesystem::path& assetsRoot);
    // The "pvp" sheet's parser, which fills the configs bound here.
    [[nodiscard]] static std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
    SheetParsers();
    void InstallBindings(platform::di::Container& container) override;

private:
    PvpConfigs _configs;
    PvpFilesLocation _files;
};

}  // namespace brevok::Pvp
