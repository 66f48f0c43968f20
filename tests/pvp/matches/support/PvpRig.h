// The PvP services over a temporary data folder, an in-memory store, a manual PvP clock and a
// generator seeded from tick 0; five leagues of thresholds 0, 100, 250, 500 and 900 (the last
// left at 1400). Restart builds the database's services again over the same folder and store, as
// the next app start would (after a clean shutdown or a killed app).
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/project/AppStateHandler.h"
#include "platform/core/Clock.h"
#include "platform/loop/FrameLoop.h"
#include "pvp/matches/config/IPvpAvailability.h"
#include "pvp/matches/config/PvpRewardsMetaConfigs.h"
#include "pvp/matches/database/PvpEnemiesController.h"
#include "pvp/matches/database/PvpEnemiesDataController.h"
#include "pvp/matches/database/PvpEnemiesGameDataController.h"
#include "pvp/matches/leagues/IPvpPlayerScore.h"
#include "pvp/matches/leagues/PvpLeaguesController.h"
#include "pvp/matches/names/PvpPlayersNamesGenerator.h"
#include "pvp/matches/random/PvpRandom.h"
#include "pvp/matches/random/PvpTools.h"
#include "support/InMemorySettingsStore.h"
#include "support/TempFolder.h"

namespace brevok::Pvp::testing {

class ManualPvpTools final : public PvpTools {
public:
    [[nodiscard]] std::int64_t CurrentTimeInTicks() const override { return now; }
    std::int64_t now = 638'000'000'000'000'000;
};

class FakeAvailability final : public IPvpAvailability {
public:
    [[nodiscard]] bool IsAvailable() const override { return available; }
    [[nodiscard]] bool IsForceAvailable() const override { return force; }
    void SetForceAvailable(bool value) override { force = value; }
    void CheckAvailableState(bool) override {}
    bool available = true;
    bool force = false;
};

class FakeScore final : public IPvpPlayerScore {
public:
    [[nodiscard]] int Amount() const override { return amount; }
    void Lose(int value) override {
        amount -= std::min(value, amount);
        AmountChanged.Invoke(amount);
    }
    void Set(int value) {
        amount = value;
        AmountChanged.Invoke(amount);
    }
    int amount = 0;
};

inline PvpLeagueConfig League(int toLeague, int toLeave, const char* preset = "preset_v3") {
    PvpLeagueConfig league;
    league.LeagueIcon = "icon";
    league.SetBalance({toLeague, toLeave}, BotData{preset, "behaviour_easy", {}});
    return league;
}

class PvpRig {
public:
    PvpRig() {
        leaguesConfig.LeagueConfigs = {League(0, 0), League(100, 0), League(150, 0), League(250, 0),
                                       League(400, 500)};
        namesConfig.GenerateDefaultNicknameProbability = 1.0f;
        rewards.SetBalance({{1.0f, 1.0f}, {20, 31}}, {{0.5f, 0.5f}, {-15, -9}});
        Restart();
    }

    // cleanShutdown false stands for a killed app: the old services go without their dispose.
    void Restart(bool cleanShutdown = true) {
        games.reset();
        enemies.reset();
        if (data && cleanShutdown) {
            data->Dispose();
        }
        data = std::make_unique<PvpEnemiesDataController>(files, store, random, leagues, appState);
        data->Initialize();
        enemies = std::make_unique<PvpEnemiesController>(*data, leagues, names, random, tools);
        games = std::make_unique<PvpEnemiesGameDataController>(*data, leagues, random, rewards, tools);
    }

    // The opponents as the file holds them now.
    [[nodiscard]] std::vector<PvpEnemyModel> FileEnemies() const {
        std::ifstream in(files.DataFolder / PvpEnemiesDataController::FileName, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        PvpEnemiesModel model;
        std::string error;
        if (!model.TryParse(text, error)) {
            return {};
        }
        return model.Enemies();
    }

    // An opponent of score added to the database (not saved).
    int AddEnemy(int score, std::int64_t lastGame = 0) {
        PvpEnemyModel enemy;
        enemy.Id = data->GetNewEnemyId();
        enemy.Nickname = "enemy" + std::to_string(enemy.Id);
        enemy.Score = score;
        enemy.LastGameTime = lastGame;
        data->AddNewEnemy(enemy);
        return enemy.Id;
    }

    testing_support::TempFolder folder;
    PvpFilesLocation files{folder.Path(), folder.Path() / "assets"};
    testing_support::InMemorySettingsStore store;
    platform::Clock clock;
    platform::FrameLoop loop{clock};
    app::AppStateHandler appState{loop};
    ManualPvpTools tools;
    PvpRandom random = PvpRandom::FromTicks(0);
    PvpLeaguesConfig leaguesConfig;
    PvpLeaguesController leagues{leaguesConfig};
    PvpPlayersNamesConfig namesConfig;
    PvpPlayersNamesGenerator names{namesConfig, files, random};
    PvpRewardsMetaConfigs rewards;
    std::unique_ptr<PvpEnemiesDataController> data;
    std::unique_ptr<PvpEnemiesController> enemies;
    std::unique_ptr<PvpEnemiesGameDataController> games;
};

}  // namespace brevok::Pvp::testing
