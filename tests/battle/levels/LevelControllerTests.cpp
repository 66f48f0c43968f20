/*
 * Drives the level controller through requests from the campaign, PvP and daily operations, and
 * checks which level ends up current, in which mode and at which stage. A request only marks a
 * load as pending; the battle has to be stepped before the template arrives and the level is
 * built. The fixture writes the controller's events as strings into one list, so a test can
 * compare their order as well as their content. Failed loads must leave the previous level in
 * place, and of several overlapping requests only the last may take effect.
 */
#include "battle/levels/LevelController.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/levels/LevelConfig.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelSystem.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/levels/LevelsConfigs.h"
#include "battle/levels/LevelsContainer.h"
#include "battle/levels/LevelsFunnelController.h"
#include "battle/progress/IDailyOperationsLevelSystem.h"
#include "battle/progress/IPvpLevelsSystem.h"
#include "battle/support/BattleTestContext.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays {
namespace {

// Makes a config whose stages are all alike, with the same difficulty, bot limit and win name, so
// a test can tell them apart by index alone. The key names the template to load and is separate
// from the id, so two levels can share one template.
LevelConfig Level(const std::string& id, const std::string& key, int stages, int bots) {
    BotsStageData botsData;
    botsData.MaxCount = bots;
    std::vector<LevelStageConfig> linear;
    for (int i = 0; i < stages; ++i) {
        linear.emplace_back(EStageDifficulty::NORMAL, std::vector<UpgradeValueData>{}, botsData, "stage_win");
    }
    return LevelConfig(id, key, linear, {});
}

// The level controller on the battle's own services, fed by a real level system over a small
// campaign: "five" (one stage, one bot), "three" (three stages), "missing" (no such template) and
// "broken" (a template that does not read).
class LevelControllerTest : public ::testing::Test {
protected:
    // The order of the ids sets the campaign numbers, which count stages and not levels: 1 is
    // "five", 2 to 4 are the stages of "three", 5 is "missing" and 6 is "broken". Adding a stage
    // or a level in front shifts the numbers used in the tests.
    LevelControllerTest()
        : _levels({Level("five", "levels/test/five_buildings", 1, 1),
                   Level("three", "levels/test/three_stages", 3, 1),
                   Level("missing", "levels/test/no_such_level", 1, 1),
                   Level("broken", "levels/test/broken_stage", 1, 1)}),
          _configs({"five", "three", "missing", "broken"}, {"five"}) {}

    void SetUp() override {
        // The context must be started first, since the controller is built from services resolved
        // out of it.
        _context.Start();
        _controller = std::make_unique<LevelController>(
            _levelSystem, _context.Resolve<LevelTemplateFactory>(), _context.Resolve<platform::Assets>(),
            _context.Test().Stepper().Loop());
        _controller->Initialize();
        _controller->LevelUnloaded.Subscribe(
            [this](const std::string& id, LevelInfo&) { _events.push_back("Unloaded " + id); });
        _controller->LevelDestroyed.Subscribe([this] { _events.push_back("Destroyed"); });
        // The checks run inside the event: by the time listeners hear of a level, the controller
        // must already give it as current and loaded. The entry uses the level's own name, while
        // the other entries use the id from the config.
        _controller->LevelLoaded.Subscribe([this](LevelInfo& level) {
            EXPECT_TRUE(_controller->IsLevelLoaded());
            EXPECT_EQ(_controller->CurrentLevel(), &level);
            _events.push_back("Loaded " + level.Name() + " stage " +
                              std::to_string(level.CurrentStageIndex()));
        });
        _controller->LevelChanged.Subscribe(
            [this](const std::string& id, LevelInfo&) { _events.push_back("Changed " + id); });
    }

    // Also runs after tests that have disposed of this controller themselves, so Dispose has to
    // bear a second call.
    void TearDown() override { _controller->Dispose(); }

    battle_testing::BattleTestContext _context;
    LevelsContainer _levels;
    LevelsConfigs _configs;
    // The funnel refers to the two members above it and the level system to the funnel, so they
    // must stay declared in this order.
    LevelsFunnelController _funnel{_configs, _levels, nullptr};
    LevelSystem _levelSystem{_funnel};
    std::unique_ptr<LevelController> _controller;
    std::vector<std::string> _events;
};

// Adds nothing to the interface; the test raises the inherited LevelChanged event itself to play
// the part of the PvP system.
class FakePvpLevels final : public IPvpLevelsSystem {};

TEST_F(LevelControllerTest, APvpLevelLoadsInModePvpAtItsFirstStageAndTheCampaignTakesItsModeBack) {
    // The fixture's controller (without PvP) steps aside, so one level is built at a time.
    _controller->Dispose();
    FakePvpLevels pvp;
    LevelController controller(_levelSystem, _context.Resolve<LevelTemplateFactory>(),
                               _context.Resolve<platform::Assets>(), _context.Test().Stepper().Loop(), &pvp);
    controller.Initialize();
    std::vector<std::string> changed;
    controller.LevelChanged.Subscribe([&](const std::string& id, LevelInfo& level) {
        changed.push_back(id + " stage " + std::to_string(level.CurrentStageIndex()));
    });
    // Not part of the campaign, but it uses the template of "three". The id reported later must
    // therefore come from this config and not from the template.
    const LevelConfig pvpLevel = Level("pvp_three", "levels/test/three_stages", 3, 1);

    pvp.LevelChanged.Invoke(pvpLevel);
    // Read before any step: the mode changes with the request itself, not when the level is ready.
    const EGameMode requested = controller.GameMode();
    _context.Step(3);
    const EGameMode pvpMode = controller.GameMode();
    // A campaign request after the PvP level must set the mode back, or the campaign would go on
    // in PvP mode.
    _levelSystem.LoadLevel(1);
    _context.Step(3);

    EXPECT_EQ(requested, EGameMode::PVP);
    EXPECT_EQ(pvpMode, EGameMode::PVP);
    EXPECT_EQ(controller.GameMode(), EGameMode::MAIN_SAGA);
    EXPECT_EQ(changed, (std::vector<std::string>{"pvp_three stage 0", "five stage 0"}));
    controller.Dispose();
}

class FakeDailyLevels final : public IDailyOperationsLevelSystem {
public:
    // Index 2 is the third and last stage of the mission below, which sets this apart from a load
    // that just starts at the first stage.
    [[nodiscard]] int StageIndex() const override { return 2; }
    [[nodiscard]] int MaxBotsCount() const override { return 1; }
};

TEST_F(LevelControllerTest, ADailyOperationsLevelLoadsInItsModeAtItsStageAndTheCampaignTakesItsModeBack) {
    _controller->Dispose();
    FakeDailyLevels daily;
    LevelController controller(_levelSystem, _context.Resolve<LevelTemplateFactory>(),
                               _context.Resolve<platform::Assets>(), _context.Test().Stepper().Loop(), nullptr,
                               &daily);
    controller.Initialize();
    std::vector<std::string> changed;
    controller.LevelChanged.Subscribe([&](const std::string& id, LevelInfo& level) {
        changed.push_back(id + " stage " + std::to_string(level.CurrentStageIndex()));
    });
    const LevelConfig mission = Level("daily_three", "levels/test/three_stages", 3, 1);

    daily.LevelChanged.Invoke(mission);
    const EGameMode requested = controller.GameMode();
    _context.Step(3);
    const EGameMode dailyMode = controller.GameMode();
    _levelSystem.LoadLevel(1);
    _context.Step(3);

    EXPECT_EQ(requested, EGameMode::DAILY_OPERATIONS);
    EXPECT_EQ(dailyMode, EGameMode::DAILY_OPERATIONS);
    EXPECT_EQ(controller.GameMode(), EGameMode::MAIN_SAGA);
    // The mission has the same shape as the PvP level, which loads at stage 0; the 2 comes from
    // the daily system's StageIndex. The campaign level after it is back at its own stage 0 and
    // does not inherit that index.
    EXPECT_EQ(changed, (std::vector<std::string>{"daily_three stage 2", "five stage 0"}));
    controller.Dispose();
}

TEST_F(LevelControllerTest, ALevelChangeLoadsTheNamedLevelAFrameLaterAndReplacesTheCurrentOne) {
    _levelSystem.LoadLevel(1);
    // LoadLevel returns before anything is loaded; the template only comes in during the following
    // steps.
    EXPECT_FALSE(_controller->IsLevelLoaded());
    _context.Step(3);
    ASSERT_TRUE(_controller->IsLevelLoaded());
    EXPECT_TRUE(_controller->IsFirstLoaded());
    EXPECT_EQ(_events,
              (std::vector<std::string>{"Destroyed", "Loaded five_buildings stage 0", "Changed five"}));

    _events.clear();
    _levelSystem.LoadLevel(3);  // "three", its second stage
    _context.Step(3);

    // The old level is announced as unloaded and destroyed before the new one is loaded, so
    // listeners do not see two at once. The first load above had no "Unloaded", because there was
    // no level to leave, but "Destroyed" was sent even then.
    EXPECT_EQ(_events, (std::vector<std::string>{"Unloaded five", "Destroyed", "Loaded three_stages stage 1",
                                                 "Changed three"}));
    EXPECT_EQ(_controller->CurrentLevelId(), "three");
    EXPECT_EQ(_controller->GameMode(), EGameMode::MAIN_SAGA);
}

TEST_F(LevelControllerTest, AFailedLoadKeepsTheCurrentLevelAndReportsIt) {
    _levelSystem.LoadLevel(1);
    _context.Step(3);
    // The pointer is kept to show that the very same level object survives, not an equal one built
    // again.
    LevelInfo* current = _controller->CurrentLevel();
    _events.clear();
    testing_support::LogCapture log;

    for (int number : {5, 6}) {  // the missing template, then the broken one
        _levelSystem.LoadLevel(number);
        // While a request is pending the controller reports no loaded level, although the old one
        // still exists. When the load fails, the report must turn back to true, or the kept level
        // would look unloaded for good.
        EXPECT_FALSE(_controller->IsLevelLoaded());
        _context.Step(3);

        EXPECT_TRUE(_controller->IsLevelLoaded()) << number;
        EXPECT_EQ(_controller->CurrentLevel(), current) << number;
        EXPECT_EQ(_controller->CurrentLevelId(), "five");
    }
    // No event at all over both failures: the old level may only be unloaded once the new template
    // has been read.
    EXPECT_TRUE(_events.empty());
    EXPECT_EQ(
        log.Count(platform::LogLevel::Error, "LevelController->LoadAndInstantiateLevel: levelId=missing"), 1);
    EXPECT_EQ(
        log.Count(platform::LogLevel::Error, "LevelController->LoadAndInstantiateLevel: levelId=broken"), 1);
    EXPECT_TRUE(log.AnyWarningContains("the current level \"five\" stays"));
}

TEST_F(LevelControllerTest, AFailedLoadIsAnnouncedWithItsLevelAndWhy) {
    struct Case {
        int number;
        const char* levelId;
        const char* key;
        const char* reason;
    };
    _levelSystem.LoadLevel(1);
    _context.Step(3);
    std::vector<LevelLoadFailure> failures;
    bool keptLevelCurrent = false;
    _controller->LevelLoadFailed.Subscribe([&](const LevelLoadFailure& failure) {
        failures.push_back(failure);
        // Taken inside the handler, as a check after the step could not tell whether the old level
        // was restored before or after the announcement.
        keptLevelCurrent = _controller->IsLevelLoaded() && _controller->CurrentLevelId() == "five";
    });
    testing_support::LogCapture log;

    for (const Case& row : {Case{5, "missing", "levels/test/no_such_level", "no level template"},
                            Case{6, "broken", "levels/test/broken_stage", "does not read"}}) {
        failures.clear();
        _levelSystem.LoadLevel(row.number);
        _context.Step(3);

        ASSERT_EQ(failures.size(), 1u) << row.levelId;
        EXPECT_EQ(failures[0].LevelId, row.levelId);
        EXPECT_EQ(failures[0].Key, row.key);
        EXPECT_EQ(failures[0].GameMode, EGameMode::MAIN_SAGA);
        // Looks for a part of the reason only, so the rest of the message can change. The two
        // parts tell a template that is not found from one that is found but cannot be read.
        EXPECT_NE(failures[0].Reason.find(row.reason), std::string::npos) << failures[0].Reason;
        EXPECT_TRUE(keptLevelCurrent) << "listeners see the kept level again";
    }
}

TEST_F(LevelControllerTest, AFailedFirstLoadLeavesNoLevel) {
    testing_support::LogCapture log;
    // Number 5 is "missing", and no level was loaded before it, so there is nothing to fall back
    // on and all three answers stay empty.
    _levelSystem.LoadLevel(5);
    _context.Step(3);

    EXPECT_FALSE(_controller->IsLevelLoaded());
    EXPECT_FALSE(_controller->IsFirstLoaded());
    EXPECT_EQ(_controller->CurrentLevel(), nullptr);
}

TEST_F(LevelControllerTest, OfThreeOverlappingRequestsTheLastOneWins) {
    _levelSystem.LoadLevel(2);
    // One step lets the first load begin. The next two requests then come without a step between
    // them, so the test covers both replacing a load under way and replacing one that has only
    // been asked for.
    _context.Step(1);  // the first one's template is on its way
    _levelSystem.LoadLevel(1);
    _levelSystem.LoadLevel(4);
    _context.Step(4);

    // Request 4 is the third stage of "three", index 2. Request 2 has the same level at index 0,
    // so the stage shows that the first load's late template was not used, and "five" does not
    // appear at all.
    EXPECT_EQ(_events,
              (std::vector<std::string>{"Destroyed", "Loaded three_stages stage 2", "Changed three"}));
    EXPECT_EQ(_controller->CurrentLevel()->CurrentStageIndex(), 2);
    EXPECT_TRUE(_controller->IsLevelLoaded());
}

}  // namespace
}  // namespace brevok::Gameplays
