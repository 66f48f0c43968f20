/*
 * Drives level templates through the real factory inside a battle context: loading by key,
 * choosing a stage, starting it and stepping the clock. A loaded LevelInfo goes through
 * ChangeCurrentStage first and StartCurrentStage later, and the tests look at buildings and stats
 * between those calls. Broken and missing templates are judged by the null result and the captured
 * warnings. The last test skips the factory and reads the manifest's level templates straight
 * through LevelTemplate::Load.
 */
#include "battle/levels/LevelTemplateFactory.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/buildings/Building.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/production/PopulationProductionSystem.h"
#include "battle/stats/CachedStat.h"
#include "battle/stats/StatsController.h"
#include "battle/support/BattleTestContext.h"
#include "platform/assets/Assets.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays {
namespace {

using app::EUpgradeType;
using app::PlayerType;

class LevelTemplateFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Sets neutral production to zero, which is why the neutral "farm" still holds 10 after
        // ten seconds. The value is put in place before the context starts.
        _context.Meta.Set(PlayerType::Neutral, EUpgradeType::Spawn, 0.0f);
        _context.Start();
    }

    // Runs before the fixture's members are destroyed, so the controller lets go of the level
    // while _level still exists.
    void TearDown() override { _context.LevelController.Unload(); }

    // Loads the template through the keyed loader; the callback comes a frame later.
    std::unique_ptr<LevelInfo> Load(const std::string& key) {
        // The callback writes to these two locals by reference. That works because Step(1)
        // delivers it before this method returns; a callback arriving later would write to dead
        // variables.
        std::unique_ptr<LevelInfo> loaded;
        bool called = false;
        _context.Resolve<LevelTemplateFactory>().LoadAsync(key, [&](std::unique_ptr<LevelInfo> level) {
            loaded = std::move(level);
            called = true;
        });
        EXPECT_FALSE(called);
        _context.Step(1);
        // Holds for a failed load too: the callback still comes, carrying null, so a null result
        // from this helper means "no level" and not "no answer".
        EXPECT_TRUE(called);
        return loaded;
    }

    // Counts by building name.
    static std::vector<std::pair<std::string, int>> Counts(const LevelInfo& level) {
        std::vector<std::pair<std::string, int>> counts;
        for (const Building* building : level.CurrentBuildings()) {
            counts.emplace_back(building->Settings().Name, building->CurrentPopulation());
        }
        return counts;
    }

    battle_testing::BattleTestContext _context;
    // Declared after _context and so destroyed before it. A level changes the context's stats when
    // it goes away, so it must not outlive them.
    std::unique_ptr<LevelInfo> _level;
};

TEST_F(LevelTemplateFactoryTest, FiveBuildingsProduceForTenSecondsUnderTheManualClock) {
    _level = Load("levels/test/five_buildings");
    ASSERT_NE(_level, nullptr);
    // A named variable is needed because ChangeCurrentStage writes the stage it really chose back
    // into its argument.
    int stage = 0;
    _level->ChangeCurrentStage(stage, 1);
    _context.LevelController.Load(*_level);
    using Expected = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(Counts(*_level),
              (Expected{{"home", 10}, {"rival", 15}, {"farm", 10}, {"mine", 3}, {"tower", 20}}));

    _level->PreStartCurrentStage();
    _level->StartCurrentStage();
    // 600 frames of 1/60 s make ten seconds. In that time "home" gains 12 (10 to 22) and "rival"
    // gains 8 (15 to 23).
    _context.Step(600, 1.0 / 60.0);

    // The first frame after the start only starts each production clock.
    EXPECT_EQ(Counts(*_level),
              (Expected{{"home", 22}, {"rival", 23}, {"farm", 10}, {"mine", 5}, {"tower", 20}}));
    EXPECT_EQ(_level->GetStage(0).GetNearestTutorialBuilding()->Settings().Name, "farm");
}

TEST_F(LevelTemplateFactoryTest, TheStageSetUpPlacesOwnersComputesLanesAndAppliesTheSpeedImpactAtStart) {
    _level = Load("levels/test/five_buildings");
    int stage = 0;
    _level->ChangeCurrentStage(stage, 7);
    auto buildings = _level->CurrentBuildings();
    CachedStat& speed =
        _context.Resolve<StatsController>().GetCachedStat(PlayerType::Second, EUpgradeType::Speed);

    EXPECT_EQ(buildings[0]->Owner(), PlayerType::Player);
    EXPECT_EQ(buildings[1]->Owner(), PlayerType::Second);
    EXPECT_EQ(buildings[2]->Owner(), PlayerType::Neutral);
    // Lanes exist as soon as the stage is chosen, before any building is active.
    EXPECT_NE(buildings[0]->GetPath(*buildings[4]), nullptr);
    EXPECT_FALSE(buildings[0]->IsActive());
    // Choosing the stage leaves the speed at 1.0; the 1.2 factor arrives with StartCurrentStage.
    // Reading it here separates the two steps.
    EXPECT_EQ(speed.Value(), 1.0f);

    _level->StartCurrentStage();

    EXPECT_TRUE(buildings[4]->IsActive());
    EXPECT_FLOAT_EQ(speed.Value(), 1.2f);
    EXPECT_FLOAT_EQ(buildings[1]->FightersSpeed(), 1.2f);
    // Destroying the level takes its speed impact back. The reference stays valid since the stat
    // belongs to the context's StatsController, not to the level.
    _level.reset();
    EXPECT_EQ(speed.Value(), 1.0f);
}

// Beyond the stats' default room: every building and, as fighters, the units their limits hold.
TEST_F(LevelTemplateFactoryTest, TheStatsAreSizedForTheBuildingsAndTheUnitsTheirLimitsHold) {
    LevelTemplate level;
    level.Name = "crowded";
    LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
    for (int i = 0; i < 3; ++i) {
        LevelTemplate::BuildingEntry& entry = stage.Buildings.emplace_back();
        entry.Settings.Name = "b" + std::to_string(i);
        entry.Settings.Position = {static_cast<float>(i) * 2.0f, 0.0f};
        // Without this flag the 400 below is not marked as an override of the building's
        // population stats.
        entry.Settings.PopulationStats.IsOverride = true;
        entry.Settings.PopulationStats.Override.LimitAmount = 400;
    }

    // Builds from a template in memory, so no key, callback or frame step is involved.
    _level = _context.Resolve<LevelTemplateFactory>().Instantiate(level);

    // Three buildings plus 3 * 400 units gives 1,203 targets as the lower bound; reserving more is
    // allowed.
    EXPECT_GE(_context.Resolve<StatsController>().ReservedTargets(), 3u + 3u * 400u);
}

TEST_F(LevelTemplateFactoryTest, StagesBeforeTheCurrentAreThePlayersAndLaterOnesWait) {
    struct Case {
        int requested;
        int played;
    };
    // The template has three stages, indexes 0 to 2. A request for 1 is kept, 5 is brought down to
    // 2, and -1 is brought up to 0.
    for (const Case& c : {Case{1, 1}, Case{5, 2}, Case{-1, 0}}) {
        SCOPED_TRACE(c.requested);
        _level = Load("levels/test/three_stages");
        int stage = c.requested;

        _level->ChangeCurrentStage(stage, 7);

        EXPECT_EQ(stage, c.played);
        EXPECT_EQ(_level->CurrentStageIndex(), c.played);
        for (int i = 0; i < _level->StagesCount(); ++i) {
            for (const Building* building : _level->GetStage(i).Buildings()) {
                // With stage 1 played, stage 0 is Captured, stage 1 Current and stage 2 Await. In
                // the Current stage owners depend on the spawn draw, so below just the presence of
                // a player building is checked.
                const StageState expected = i < c.played    ? StageState::Captured
                                            : i == c.played ? StageState::Current
                                                            : StageState::Await;
                EXPECT_EQ(building->CurrentStageState(), expected);
                if (i < c.played) {
                    EXPECT_EQ(building->Owner(), PlayerType::Player);
                } else if (i > c.played) {
                    EXPECT_EQ(building->Owner(), PlayerType::Neutral);
                }
            }
        }
        EXPECT_NE(_level->CurrentStage()->GetFirstPlayerBuilding(), nullptr);
    }
}

TEST_F(LevelTemplateFactoryTest, AMissingOrBrokenTemplateGivesNoLevel) {
    testing_support::LogCapture log;

    EXPECT_EQ(Load("levels/test/nothing_here"), nullptr);
    EXPECT_EQ(Load("levels/test/broken_stage"), nullptr);

    // Taken after both loads, so one list holds the messages of the missing key and of the broken
    // template.
    const std::vector<std::string> warnings = log.Warnings();
    auto has = [&](const std::string& part) {
        return std::any_of(warnings.begin(), warnings.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    // The expectations name many faults in one template, so the reader has to carry on after a
    // fault it can replace with a default or skip. Each message gives the path of the faulty
    // value.
    EXPECT_TRUE(has("(root).colour: unknown key, skipped"));
    EXPECT_TRUE(has("stages[0].buildings[0].scale: must be above 0, 1 used"));
    EXPECT_TRUE(has("stages[0].buildings[0].startOwner: unknown owner \"Ninth\", Neutral used"));
    EXPECT_TRUE(has("stages[0].buildings[0].spawn: unknown spawn type \"Anyone\", no spawn point"));
    EXPECT_TRUE(has("stages[0].buildings[0].height: unknown key, skipped"));
    EXPECT_TRUE(has("stages[0].buildings[1].position: needs 2 numbers"));
    EXPECT_TRUE(has("levels/test/broken_stage: stages[1].buildings: a stage needs at least one building"));
    EXPECT_TRUE(has("LevelTemplateFactory->LoadAsync: no level template \"levels/test/nothing_here\""));
}

TEST(LevelTemplateTest, EveryShippedLevelTemplateReadsWithoutWarnings) {
    platform::ComponentRegistry registry;
    testing_support::FrameStepper stepper;
    platform::Assets assets(stepper.Loop(), registry, platform::Assets::DefaultRoot());
    testing_support::LogCapture log;
    int read = 0;
    for (const auto& [key, entry] : assets.Manifest().Entries()) {
        if (!key.starts_with("levels/") || key == "levels/test/broken_stage") {
            continue;  // kept broken on purpose for the reader's tests
        }
        auto asset = assets.Load(key);
        ASSERT_NE(asset, nullptr) << key;
        LevelTemplate level;
        EXPECT_TRUE(LevelTemplate::Load(asset->Json(), key, level)) << key;
        // Balances the Load above. It comes after the JSON has been read into level, since
        // asset->Json() belongs to the asset.
        assets.Release(key);
        ++read;
    }
    // Keeps the test from passing on a manifest in which the loop found next to nothing to read.
    EXPECT_GE(read, 2);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.Empty()) << log.Lines().front().text;
}

}  // namespace
}  // namespace brevok::Gameplays
