// Every side's upgrade levels, values and costs on the campaign, over the built-in curves.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "app/types/PlayerTypeExtensions.h"
#include "app/types/UpgradeTypeExtensions.h"
#include "battle/debug/PlayersUpgradesDebugDataProvider.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelStageConfig.h"
#include "battle/progress/ILevelSystem.h"
#include "economy/support/FakeLevelProvider.h"
#include "platform/store/InMemorySettingsStore.h"
#include "skins/upgrades/PlayerUpgradesDataProvider.h"
#include "skins/upgrades/UpgradesConfigs.h"
#include "skins/upgrades/UpgradesController.h"
#include "skins/upgrades/UpgradesModeProviders.h"

namespace brevok::Skins::Upgrades {
namespace {

using app::EUpgradeType;
using app::PlayerType;
using Gameplays::EGameMode;

// Returns the stage by reference, so a balance set on it by a test is seen at the next read, even
// after the controller is built.
class FakeLevelSystem final : public Gameplays::ILevelSystem {
public:
    [[nodiscard]] const Gameplays::LevelConfig* LevelConfig() const override { return nullptr; }
    [[nodiscard]] int StageIndex() const override { return 0; }
    [[nodiscard]] const Gameplays::LevelStageConfig& LevelStageConfig() const override { return stage; }
    Gameplays::LevelStageConfig stage;
};

// The rig registers a provider for the campaign mode alone, and the tests here leave the mode at
// that value.
class FakeLevelController final : public Gameplays::ILevelController {
public:
    [[nodiscard]] Gameplays::LevelInfo* CurrentLevel() const override { return nullptr; }
    [[nodiscard]] EGameMode GameMode() const override { return mode; }
    EGameMode mode = EGameMode::MAIN_SAGA;
};

// Decides where the player's Limit level comes from: off, it follows the level number; on, it is
// the saved level. It can be switched in the middle of a test because the player's provider asks
// it again on later reads.
class CoreUpgradesSwitch final : public ICoreUpgradesGate {
public:
    [[nodiscard]] bool IsEnabled() const override { return enabled; }
    bool enabled = false;
};

// The services as the game binds them, over fakes of the campaign.
struct UpgradesRig {
    // A null debug provider means no override. The controller is initialized here and declared
    // last, so everything its arguments refer to is already built.
    explicit UpgradesRig(Gameplays::PlayersUpgradesDebugDataProvider* debug = nullptr)
        : controller(player, configs, levelController, {&mainSaga}, debug, nullptr) {}

    platform::InMemorySettingsStore store;
    economy_testing::FakeLevelProvider levels;
    FakeLevelSystem levelSystem;
    FakeLevelController levelController;
    CoreUpgradesSwitch core;
    UpgradesConfigs configs = UpgradesConfigs::CreateDefault();
    PlayerUpgradesDataProvider player{store, configs, levels, &core};
    BotsUpgradesDataProvider bots{configs, levels, levelSystem};
    NeutralUpgradesDataProvider neutral{configs, levels, levelSystem};
    MainSagaUpgradesModeProvider mainSaga{bots, neutral};
    UpgradesController controller;
};

// The tolerance is relative for large values and absolute for small ones. An expected 5038 allows
// about 0.5, which covers float rounding, while anything up to 1 in size, such as 0.018, allows
// 0.0001.
void ExpectClose(float actual, float expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-4f * std::max(1.0f, std::fabs(expected))) << what;
}

// One type at one level number, with the level and value expected for each side. The cost belongs
// to the player alone.
struct SideRow {
    EUpgradeType type;
    int levelNumber;
    int botLevel;
    float botValue;
    int neutralLevel;
    float neutralValue;
    // The player on a fresh install, core upgrades off.
    int playerLevel;
    float playerValue;
    int playerCost;
};

// Levels follow the bots' and neutral curves over the absolute level number; values are the
// player's curve at that level; costs are the player's cost curve at the player's own level.
TEST(UpgradesControllerTest, EveryOwnerFollowsItsCurvesAlongTheCampaign) {
    // The values grow by a fixed step per level. Limit at level number 100 puts the bots at level
    // 25: the value is 40 + 24 * 2 = 88 and the player's cost there is 100 + 24 * 40 = 1060. The
    // player's Start and Spawn stay at 1 in every row, because they are saved levels that nobody
    // has raised, while Limit, Speed and DuplicateOnSpawn follow the level number. Speed and
    // DuplicateOnSpawn have no price, so their cost reads 0.
    const SideRow rows[] = {
        {EUpgradeType::Limit, 1, 1, 40.0f, 1, 40.0f, 1, 40.0f, 100},
        {EUpgradeType::Limit, 10, 3, 44.0f, 1, 40.0f, 3, 44.0f, 180},
        {EUpgradeType::Limit, 100, 25, 88.0f, 10, 58.0f, 25, 88.0f, 1060},
        {EUpgradeType::Limit, 10000, 2500, 5038.0f, 1000, 2038.0f, 2500, 5038.0f, 100060},
        {EUpgradeType::Start, 1, 1, 10.0f, 1, 10.0f, 1, 10.0f, 100},
        {EUpgradeType::Start, 10, 3, 12.0f, 1, 10.0f, 1, 10.0f, 100},
        {EUpgradeType::Start, 100, 25, 34.0f, 10, 19.0f, 1, 10.0f, 100},
        {EUpgradeType::Start, 10000, 2500, 2509.0f, 1000, 1009.0f, 1, 10.0f, 100},
        {EUpgradeType::Spawn, 1, 1, 1.0f, 1, 1.0f, 1, 1.0f, 100},
        {EUpgradeType::Spawn, 10, 3, 1.1f, 1, 1.0f, 1, 1.0f, 100},
        {EUpgradeType::Spawn, 100, 25, 2.2f, 1, 1.0f, 1, 1.0f, 100},
        {EUpgradeType::Spawn, 10000, 2500, 125.95f, 1, 1.0f, 1, 1.0f, 100},
        {EUpgradeType::Speed, 1, 1, 1.0f, 1, 1.0f, 1, 1.0f, 0},
        {EUpgradeType::Speed, 10, 2, 1.01f, 1, 1.0f, 2, 1.01f, 0},
        {EUpgradeType::Speed, 100, 20, 1.19f, 10, 1.09f, 20, 1.19f, 0},
        {EUpgradeType::Speed, 10000, 2000, 20.99f, 1000, 10.99f, 2000, 20.99f, 0},
        {EUpgradeType::DuplicateOnSpawn, 1, 1, 0.0f, 1, 0.0f, 1, 0.0f, 0},
        {EUpgradeType::DuplicateOnSpawn, 10, 1, 0.0f, 1, 0.0f, 1, 0.0f, 0},
        {EUpgradeType::DuplicateOnSpawn, 100, 10, 0.018f, 1, 0.0f, 10, 0.018f, 0},
        {EUpgradeType::DuplicateOnSpawn, 10000, 1000, 1.998f, 1, 0.0f, 1000, 1.998f, 0},
    };
    // One rig serves all the rows: the loop calls getters alone, so the level number is the only
    // input that changes besides the type.
    UpgradesRig rig;
    for (const SideRow& row : rows) {
        rig.levels.level = row.levelNumber;
        const std::string at = "type " + std::to_string(static_cast<int>(row.type)) + " at level number " +
                               std::to_string(row.levelNumber);
        // All the bots share one curve, so each must give the same level and value.
        for (PlayerType bot : app::PlayerTypeExtensions::BOTS) {
            EXPECT_EQ(rig.controller.GetUpgradeLevel(bot, row.type), row.botLevel) << at;
            ExpectClose(rig.controller.GetUpgradeValue(bot, row.type), row.botValue, "bot " + at);
        }
        EXPECT_EQ(rig.controller.GetUpgradeLevel(PlayerType::Neutral, row.type), row.neutralLevel) << at;
        ExpectClose(rig.controller.GetUpgradeValue(PlayerType::Neutral, row.type), row.neutralValue,
                    "neutral " + at);
        EXPECT_EQ(rig.controller.GetPlayerUpgradeLevel(row.type), row.playerLevel) << at;
        ExpectClose(rig.controller.GetPlayerUpgradeValue(row.type), row.playerValue, "player " + at);
        EXPECT_EQ(rig.controller.GetUpgradeCost(row.type), row.playerCost) << at;
    }
    // Reading never writes the store.
    EXPECT_FALSE(rig.store.HasKey("player-start-population"));
    // Limit is checked as well as Start because its level is worked out from the level number
    // here, and that result must not be saved as if the player had bought it.
    EXPECT_FALSE(rig.store.HasKey("player-limit-level"));
}

TEST(UpgradesControllerTest, StageFactorsScaleBotsAndNeutralsButNeverThePlayer) {
    UpgradesRig rig;
    rig.levels.level = 10;
    Gameplays::BotsStageData bots;
    // Spawn is listed twice on purpose of the check below: the first factor, 1.5, is the one that
    // counts, and the 9 has no effect.
    bots.Upgrades.SetData({{EUpgradeType::Spawn, 1.5f}, {EUpgradeType::Spawn, 9.0f}});
    // The Start factor of 0.5 goes to the neutrals, and the bots' factors travel in their own
    // data. Each side has a factor for a type the other lacks, so a mix-up between the lists would
    // show.
    rig.levelSystem.stage.SetBalance(Gameplays::EStageDifficulty::NONE, {{EUpgradeType::Start, 0.5f}}, bots,
                                     "");

    // At level number 10 the bots are at level 3, where Spawn is 1.1, so the scaled value is 1.65.
    ExpectClose(rig.controller.GetUpgradeValue(PlayerType::Third, EUpgradeType::Spawn), 1.1f * 1.5f,
                "bot Spawn");
    // The bots have no Start factor, so they keep the plain 12 of level 3 and don't pick up the
    // neutrals' 0.5.
    ExpectClose(rig.controller.GetUpgradeValue(PlayerType::Third, EUpgradeType::Start), 12.0f, "bot Start");
    ExpectClose(rig.controller.GetUpgradeValue(PlayerType::Neutral, EUpgradeType::Start), 10.0f * 0.5f,
                "neutral Start");
    ExpectClose(rig.controller.GetUpgradeValue(PlayerType::Neutral, EUpgradeType::Spawn), 1.0f,
                "neutral Spawn");
    // Asks for level 5 directly, which gives 1 + 4 * 0.05 = 1.2. The bots' Spawn factor of 1.5
    // would have made it 1.8.
    ExpectClose(rig.controller.GetUpgradeValue(PlayerType::Player, EUpgradeType::Spawn, 5), 1.2f, "player");
}

TEST(UpgradesControllerTest, UpgradesSaveThePlayersOwnLevelAndAnnounceIt) {
    UpgradesRig rig;
    std::vector<EUpgradeType> upgraded;
    // Subscribed before the first upgrade, so the list holds every announcement of the test in
    // order.
    rig.controller.Upgraded.Subscribe([&](EUpgradeType type) { upgraded.push_back(type); });

    // The second argument is the number of levels to add: 1 + 2 = 3.
    rig.controller.Upgrade(EUpgradeType::Start, 2);
    // Adding 0 levels still saves the current level, 1, and still announces the type.
    rig.controller.Upgrade(EUpgradeType::Spawn, 0);
    EXPECT_EQ(rig.store.GetInt("player-start-population"), 3);
    EXPECT_EQ(rig.store.GetInt("player-spawn-level"), 1);
    // The price follows the new level: 100 + 2 * 40 = 180.
    EXPECT_EQ(rig.controller.GetUpgradeCost(EUpgradeType::Start), 180);
    ExpectClose(rig.controller.GetPlayerUpgradeValue(EUpgradeType::Start), 12.0f, "Start at 3");

    EXPECT_TRUE(rig.controller.TryDowngrade(EUpgradeType::Start));
    EXPECT_EQ(rig.store.GetInt("player-start-population"), 2);
    // Spawn is at level 1, the lowest, so the call returns false and announces nothing.
    EXPECT_FALSE(rig.controller.TryDowngrade(EUpgradeType::Spawn));
    // The last Start comes from the downgrade, which uses the same event as an upgrade. Listeners
    // can't tell the direction from the type they receive.
    EXPECT_EQ(upgraded,
              (std::vector<EUpgradeType>{EUpgradeType::Start, EUpgradeType::Spawn, EUpgradeType::Start}));

    // Types the player cannot raise fail without a write or an announcement.
    EXPECT_THROW(rig.controller.Upgrade(EUpgradeType::Speed, 1), std::out_of_range);
    EXPECT_EQ(upgraded.size(), 3u);
}

TEST(UpgradesControllerTest, LimitIsSavedWhileCoreUpgradesAreOffAndReadOnceTheyAreOn) {
    UpgradesRig rig;
    rig.levels.level = 10;
    EXPECT_EQ(rig.controller.GetPlayerUpgradeLevel(EUpgradeType::Limit), 3);
    // Adds to the level in effect, 3 from the curve, so 4 is saved. Counting from an empty store's
    // level 1 would have saved 2.
    rig.controller.Upgrade(EUpgradeType::Limit, 1);
    EXPECT_EQ(rig.store.GetInt("player-limit-level"), 4);
    rig.levels.level = 100;
    // With the gate off, the saved 4 is ignored and the level still comes from the level number.
    EXPECT_EQ(rig.controller.GetPlayerUpgradeLevel(EUpgradeType::Limit), 25);

    rig.core.enabled = true;
    // The same rig now reads the saved 4 instead of 25, so turning the gate on can lower the
    // player's level.
    EXPECT_EQ(rig.controller.GetPlayerUpgradeLevel(EUpgradeType::Limit), 4);
}

TEST(UpgradesControllerTest, DebugOverrideChangesLevelsAndValuesButNotCosts) {
    Gameplays::PlayersUpgradesDebugConfig config;
    config._isEnabled = true;
    // Overrides the levels of two sides: the player to 7 and Fourth to 9. Fifth has no entry and
    // serves as the control below.
    config._upgradesDebugConfigs = {{true, PlayerType::Player, 7, 4}, {true, PlayerType::Fourth, 9, 2}};
    Gameplays::PlayersUpgradesDebugDataProvider debug(config);
    // The rig keeps a pointer to the provider, so the provider is declared first and outlives it.
    UpgradesRig rig(&debug);

    EXPECT_EQ(rig.controller.GetPlayerUpgradeLevel(EUpgradeType::Start), 7);
    // The value follows the overridden level: 10 + 6 * 1 = 16.
    ExpectClose(rig.controller.GetPlayerUpgradeValue(EUpgradeType::Start), 16.0f, "player Start");
    // Still the price of the saved level 1, not of level 7.
    EXPECT_EQ(rig.controller.GetUpgradeCost(EUpgradeType::Start), 100);
    EXPECT_EQ(rig.controller.GetUpgradeLevel(PlayerType::Fourth, EUpgradeType::Start), 9);
    EXPECT_EQ(rig.controller.GetUpgradeLevel(PlayerType::Fifth, EUpgradeType::Start), 1);
    // Counts from the saved level, 1, and not from the override, so 2 is stored and a debug level
    // never ends up in the player's progress.
    rig.controller.Upgrade(EUpgradeType::Start, 1);
    EXPECT_EQ(rig.store.GetInt("player-start-population"), 2);
}

TEST(UpgradesControllerTest, CurvesMissingFromAConfigReadZero) {
    UpgradesRig rig;
    // Both configs are emptied because a bot's level comes from the bots' curves and its value
    // from the player's. The controller already exists at this point, so the new balance must be
    // picked up by later reads.
    rig.configs.PlayerUpgradesConfig().SetBalance({}, {});
    rig.configs.BotsUpgradesConfig().SetBalance({});
    EXPECT_EQ(rig.controller.GetUpgradeValue(PlayerType::Second, EUpgradeType::Spawn), 0.0f);
    // Level 0 is below the normal first level, 1, and marks a type without a curve. The value and
    // the cost read 0 too, and none of the calls throws.
    EXPECT_EQ(rig.controller.GetUpgradeLevel(PlayerType::Second, EUpgradeType::Spawn), 0);
    EXPECT_EQ(rig.controller.GetUpgradeCost(EUpgradeType::Spawn), 0);
}

}  // namespace
}  // namespace brevok::Skins::Upgrades
