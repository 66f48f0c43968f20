// A campaign battle of the composed game (the real upgrades controller, meta controller, role
// stats and the shipped sheets) gives the player, a bot and a neutral building the production and
// fighter speeds that the sheets' tables predict. The expected values are worked out here from the
// shipped pages themselves: the player's value curve (player_base and player), the stage's bot and
// neutral factors (the campaign's linear_stages), the neutral level curve (neutral_extrapolations)
// and the level template's building scale (the stage's speed factor). The bots' level curve belongs
// to the bots' sheet and the owners' skins to the skins manager: those two are read from the game.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/loading/AppConfigsSceneController.h"
#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "battle/buildings/Building.h"
#include "battle/gameplay/GameplayController.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelSystem.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/signals/UISignals.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/IRoleStatsController.h"
#include "composition/AppComposition.h"
#include "platform/assets/Assets.h"
#include "platform/runner/App.h"
#include "platform/runner/PlatformServices.h"
#include "skins/upgrades/UpgradesController.h"
#include "support/TempFolder.h"

namespace project {
namespace {

using app::EUpgradeType;
using app::PlayerType;

// A stage of a later level, where the sides' numbers differ; which level and stage it is belongs to
// the campaign's funnel (an absolute level counts stages).
constexpr int AbsoluteLevel = 12;
constexpr int PlayerSpawnLevel = 4;

using Row = std::map<std::string, std::string>;

// The rows of a shipped page by their first column.
std::map<std::string, Row> ReadPage(const std::filesystem::path& file) {
    std::ifstream stream(file);
    EXPECT_TRUE(stream) << file;
    std::string line;
    std::getline(stream, line);
    auto split = [](const std::string& text) {
        std::vector<std::string> cells;
        std::stringstream cellStream(text);
        std::string cell;
        while (std::getline(cellStream, cell, ',')) {
            cells.push_back(cell);
        }
        if (!text.empty() && text.back() == ',') {
            cells.emplace_back();
        }
        return cells;
    };
    const std::vector<std::string> header = split(line);
    std::map<std::string, Row> rows;
    while (std::getline(stream, line)) {
        const std::vector<std::string> cells = split(line);
        Row row;
        for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) {
            row[header[i]] = cells[i];
        }
        if (!cells.empty()) {
            rows[cells[0]] = row;
        }
    }
    return rows;
}

const char* TypeName(EUpgradeType type) {
    return type == EUpgradeType::Spawn ? "Spawn" : "Speed";
}

// The sheets' side of the numbers.
class ShippedTables {
public:
    ShippedTables(const std::string& levelId, int stageIndex) : _stageIndex(stageIndex) {
        const std::filesystem::path balance = platform::Assets::DefaultRoot() / "balance";
        _playerBase = ReadPage(balance / "upgrades" / "player_base.csv");
        _player = ReadPage(balance / "upgrades" / "player.csv");
        _neutral = ReadPage(balance / "upgrades" / "neutral.csv");
        _neutralCurves = ReadPage(balance / "upgrades" / "neutral_extrapolations.csv");
        _stage = ReadPage(balance / "campaign" / "linear_stages.csv")[levelId];
        EXPECT_EQ(_stage[Stage() + "stage_index"], std::to_string(stageIndex)) << levelId;
        std::ifstream level(platform::Assets::DefaultRoot() / "levels" / "campaign" / (levelId + ".json"));
        _firstBuildingScale =
            nlohmann::json::parse(level)["stages"][stageIndex]["buildings"][0].value("scale", 1.0f);
    }

    // The player's value curve: the base, then one step's increment a level (the shipped pages
    // have a single step from level 1 and no formula after it).
    [[nodiscard]] float Value(EUpgradeType type, int level) {
        Row& step = _player[TypeName(type)];
        EXPECT_EQ(step["steps[0].level"], "1");
        EXPECT_EQ(step.count("steps[1].level"), 0u) << "a second step needs this table to grow";
        return std::stof(_playerBase[TypeName(type)]["base_value"]) +
               std::stof(step["steps[0].value"]) * static_cast<float>(level - 1);
    }

    // The neutral level at an absolute level: the first point, then the linear formula, truncated.
    [[nodiscard]] int NeutralLevel(EUpgradeType type, int absoluteLevel) {
        const float first = std::stof(_neutral["1"][std::string("upgrades.") + TypeName(type)]);
        Row& curve = _neutralCurves[TypeName(type)];
        EXPECT_EQ(curve["level_formula.type"], "LINEAR");
        return static_cast<int>(first +
                                std::stof(curve["level_formula.a"]) * static_cast<float>(absoluteLevel - 1));
    }

    // The stage's factor of a side ("bots" or "neutral") for a type; 1 when it lists none.
    [[nodiscard]] float StageFactor(const std::string& side, EUpgradeType type) {
        for (int i = 0; i < 4; ++i) {
            const std::string prefix = Stage() + side + ".upgrades[" + std::to_string(i) + "].";
            if (_stage[prefix + "type"] == TypeName(type)) {
                return std::stof(_stage[prefix + "value"]);
            }
        }
        return 1.0f;
    }

    [[nodiscard]] float FirstBuildingScale() const { return _firstBuildingScale; }

private:
    [[nodiscard]] std::string Stage() const { return "stages[" + std::to_string(_stageIndex) + "]."; }

    int _stageIndex = 0;
    std::map<std::string, Row> _playerBase, _player, _neutral, _neutralCurves;
    Row _stage;
    float _firstBuildingScale = 1.0f;
};

TEST(CampaignBattleNumbersTest, ThePlayerABotAndANeutralGetTheSpeedsTheSheetsPredict) {
    testing_support::TempFolder folder;
    platform::PlatformServices services;
    services.scheduler.Install();
    platform::Options options;
    options.headless = true;
    options.seed = 5;
    platform::App app(services, options, folder.Path(), platform::Assets::DefaultRoot());
    app.Store().SetInt("absolute-level-num", AbsoluteLevel);
    app.Store().SetInt("player-spawn-level", PlayerSpawnLevel);
    ComposeApp(app, "0.1.0");
    app.Start();
    platform::di::Container& container = app.Project().GetContainer();

    // The balance sheets are applied as the start-up road does; the gameplay controller then loads
    // the current level.
    container.Resolve<Loading::AppConfigsSceneController>().InitializeAsync().Forget();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!brevok::Gameplays::GameplayController::IsInitialized() &&
           std::chrono::steady_clock::now() < deadline) {
        services.loop.Step(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(brevok::Gameplays::GameplayController::IsInitialized());
    auto& levels = container.Resolve<brevok::Gameplays::LevelController>();
    const int stageIndex = container.Resolve<brevok::Gameplays::LevelSystem>().StageIndex();
    ASSERT_FALSE(levels.CurrentLevelId().empty());

    // The countdown's end starts the battle, which applies the stage's common factors.
    auto& ui = container.Resolve<brevok::Gameplays::EventUIDispatcher>();
    ui.RaiseStreamSignal(brevok::Gameplays::Signals::UI::CountdownFinished);
    ui.RaiseStreamSignal(brevok::Gameplays::Signals::UI::Started);
    services.loop.Step(1.0 / 60.0);
    ASSERT_TRUE(container.Resolve<brevok::Gameplays::GameplayStateController>().IsGameStarted());

    brevok::Gameplays::Building* player = nullptr;
    brevok::Gameplays::Building* bot = nullptr;
    brevok::Gameplays::Building* neutral = nullptr;
    for (brevok::Gameplays::Building* building : levels.CurrentLevel()->CurrentBuildings()) {
        brevok::Gameplays::Building*& slot = building->Owner() == PlayerType::Player    ? player
                                             : building->Owner() == PlayerType::Neutral ? neutral
                                                                                        : bot;
        slot = slot != nullptr ? slot : building;
    }
    ASSERT_TRUE(player && bot && neutral);

    ShippedTables sheets(levels.CurrentLevelId(), stageIndex);
    auto& upgrades = container.Resolve<brevok::Skins::Upgrades::UpgradesController>();
    auto& roles = container.Resolve<brevok::Gameplays::IRoleStatsController>();
    const float scale = sheets.FirstBuildingScale();
    // Owner's value, plus its skins' role stat in units of its level-1 value (neutrals have no skins).
    auto withRole = [&](PlayerType owner, EUpgradeType type, float value, float levelOne) {
        return owner == PlayerType::Neutral ? value
                                            : value + roles.GetActiveStatValue(owner, type) * levelOne;
    };

    const int botSpawnLevel = upgrades.GetUpgradeLevel(bot->Owner(), EUpgradeType::Spawn);
    const int botSpeedLevel = upgrades.GetUpgradeLevel(bot->Owner(), EUpgradeType::Speed);
    EXPECT_GE(botSpawnLevel, 1);
    EXPECT_GE(botSpeedLevel, 1);
    const float botSpawnFactor = sheets.StageFactor("bots", EUpgradeType::Spawn);
    const float botSpeedFactor = sheets.StageFactor("bots", EUpgradeType::Speed);
    const int neutralSpawnLevel = sheets.NeutralLevel(EUpgradeType::Spawn, AbsoluteLevel);
    const int neutralSpeedLevel = sheets.NeutralLevel(EUpgradeType::Speed, AbsoluteLevel);
    EXPECT_EQ(upgrades.GetUpgradeLevel(PlayerType::Neutral, EUpgradeType::Spawn), neutralSpawnLevel);
    EXPECT_EQ(upgrades.GetUpgradeLevel(PlayerType::Player, EUpgradeType::Spawn), PlayerSpawnLevel);

    struct Case {
        const char* side;
        brevok::Gameplays::Building* building;
        float production;
        float fighterSpeed;
    };
    const Case cases[] = {
        {"player", player,
         withRole(PlayerType::Player, EUpgradeType::Spawn,
                  sheets.Value(EUpgradeType::Spawn, PlayerSpawnLevel), sheets.Value(EUpgradeType::Spawn, 1)),
         // The player's speed is not upgraded: it follows the bots' level curve.
         withRole(PlayerType::Player, EUpgradeType::Speed, sheets.Value(EUpgradeType::Speed, botSpeedLevel),
                  sheets.Value(EUpgradeType::Speed, 1)) *
             scale},
        {"bot", bot,
         withRole(bot->Owner(), EUpgradeType::Spawn,
                  sheets.Value(EUpgradeType::Spawn, botSpawnLevel) * botSpawnFactor,
                  sheets.Value(EUpgradeType::Spawn, 1) * botSpawnFactor),
         withRole(bot->Owner(), EUpgradeType::Speed,
                  sheets.Value(EUpgradeType::Speed, botSpeedLevel) * botSpeedFactor,
                  sheets.Value(EUpgradeType::Speed, 1) * botSpeedFactor) *
             scale},
        {"neutral", neutral,
         sheets.Value(EUpgradeType::Spawn, neutralSpawnLevel) *
             sheets.StageFactor("neutral", EUpgradeType::Spawn),
         sheets.Value(EUpgradeType::Speed, neutralSpeedLevel) *
             sheets.StageFactor("neutral", EUpgradeType::Speed) * scale},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.building->GetPopulation().SpawnSpeed(), c.production, 1e-4f) << c.side << " production";
        EXPECT_NEAR(c.building->FightersSpeed(), c.fighterSpeed, 1e-4f) << c.side << " fighter speed";
    }
    // The level is one where the sides differ, so a swapped owner or a lost factor shows.
    EXPECT_NE(cases[0].production, cases[1].production);
    EXPECT_NE(cases[1].production, cases[2].production);
    EXPECT_NE(cases[0].fighterSpeed, cases[2].fighterSpeed);
}

}  // namespace
}  // namespace project
