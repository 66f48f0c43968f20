/*
 * Checks how the rivals are ranked, moved, saved and created. The ranking tests call a static
 * service on handmade lists, and the movement test builds the simulator from its parts around a
 * single rival. The others use the full rig, where driving time moves five rivals whose state is
 * saved as JSON under one store key. Tests of loading stop the rig, change that text and restart,
 * in this order, so that nothing the running rig saves can overwrite the change.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/store/ISettingsStore.h"
#include "platform/store/InMemorySettingsStore.h"
#include "pvp/region_rush/rivals/RegionRushBotDataController.h"
#include "pvp/region_rush/rivals/RegionRushLeaderboardEntityDataFactory.h"
#include "pvp/region_rush/rivals/RegionRushLeaderboardPositionsService.h"
#include "pvp/region_rush/stages/RegionRushConfigWrapper.h"
#include "pvp/region_rush/support/RegionRushRig.h"
#include "support/AllocationCounter.h"
#include "support/LogCapture.h"

namespace brevok::RegionRush {
namespace {

using testing::RegionRushRig;
using testing::Stage;

// Builds rivals from pairs of level and progress; the place in the list becomes the id, so the
// first pair is rival 0.
std::vector<std::unique_ptr<RegionRushLeaderboardDataWrapper>> Rivals(
    std::vector<std::pair<int, float>> levels) {
    std::vector<std::unique_ptr<RegionRushLeaderboardDataWrapper>> bots;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        RegionRushLeaderboardData data;
        data.Id = static_cast<int>(i);
        data.Level = levels[i].first;
        data.Progress = levels[i].second;
        bots.push_back(std::make_unique<RegionRushLeaderboardDataWrapper>(data));
    }
    return bots;
}

TEST(RegionRushRivalsTest, PlacesCountOnlyRivalsAboveThePlayerAndTiesGoToTheLowerSlot) {
    using Positions = RegionRushLeaderboardPositionsService;
    const auto five = Rivals({{2, 0.f}, {3, 0.f}, {1, 0.f}, {3, 0.f}, {0, 0.f}});
    // Two rivals stand at 3, above the player's 2, which gives place 3; the rival also at 2 is not
    // counted.
    EXPECT_EQ(Positions::GetPlayerPositionInLeaderboard(five, 2), 3);
    EXPECT_EQ(Positions::GetPlayerPositionInLeaderboard(five, 3), 1);
    // Level with the top rival: the player is first, the rival is not.
    EXPECT_TRUE(Positions::IsFirstPositionInLeaderboardForPlayer(five, 3));
    // A tie goes to the player, so a rival has to be strictly above the player's level to be
    // first.
    EXPECT_FALSE(Positions::IsFirstPositionInLeaderboardForBots(five, *five[1], 3));
    // Two rivals equal in level and progress: the lower slot leads.
    EXPECT_TRUE(Positions::IsFirstPositionInLeaderboardForBots(five, *five[1], 2));
    // Rival 3 equals rival 1 in level and progress but sits in the higher slot, so it is not
    // first.
    EXPECT_FALSE(Positions::IsFirstPositionInLeaderboardForBots(five, *five[3], 2));
    // Progress decides between equal levels.
    const auto progressed = Rivals({{3, 0.2f}, {3, 0.7f}});
    // Progress is compared before the slot: 0.7 beats 0.2 although it is in the higher slot.
    EXPECT_TRUE(Positions::IsFirstPositionInLeaderboardForBots(progressed, *progressed[1], 0));
    EXPECT_TRUE(Positions::IsFirstPositionInLeaderboardForPlayer({}, 0));
}

TEST(RegionRushRivalsTest, RivalsMoveByTheirFactorAndFinishAtTheLevelCount) {
    struct Case {
        const char* name;
        float perMinute;
        float factor;
        std::vector<float> frames;
        int levelChanges;
        int level;
        bool completed;
        int botCompleted;
    };
    // Levels gained are speed times factor times minutes. 2 x 0.5 gives one level per 60 s, so 59
    // s gives none and 30 + 30 + 60 s gives two. At 60 a minute one frame of 3.5 s covers 3.5
    // levels, but the stage has three.
    const Case cases[] = {
        {"2 a minute at 0.5: 59 s is not yet a level", 2.0f, 0.5f, {59.0f}, 0, 0, false, 0},
        {"2 a minute at 0.5: a level per 60 s", 2.0f, 0.5f, {30.0f, 30.0f, 60.0f}, 2, 2, false, 0},
        {"one frame of 3.5 s at 60 a minute: three steps, completed once",
         60.0f,
         1.0f,
         {3.5f},
         3,
         3,
         true,
         1},
    };
    for (const Case& c : cases) {
        RegionRushConfig config = testing::RigConfig();
        config.SetStages({Stage(3, c.perMinute)});
        RegionRushConfigWrapper wrapper(config);
        platform::InMemorySettingsStore store;
        RegionRushStageController stages(store, wrapper);
        RegionRushEventsProvider events;
        RegionRushBotDataContainer container;
        RegionRushLeaderboardData rival;
        rival.RandomFactor = c.factor;
        container.SetData({rival});
        RegionRushBotSimulatorCalculations calculations(container, wrapper, stages, events);
        calculations.Setup();
        int levelChanges = 0;
        int completed = 0;
        // Subscribed after Setup, so only changes made by Simulate are counted.
        events.BotLevelChanged.Subscribe([&] { ++levelChanges; });
        calculations.BotCompleted.Subscribe([&] { ++completed; });

        for (const float dt : c.frames) {
            calculations.Simulate(dt);
        }

        const auto& bot = *container.BotsData()[0];
        EXPECT_EQ(levelChanges, c.levelChanges) << c.name;
        EXPECT_EQ(bot.Level(), c.level) << c.name;
        EXPECT_EQ(bot.IsCompleted(), c.completed) << c.name;
        EXPECT_EQ(completed, c.botCompleted) << c.name;
        // The half level beyond the finish is dropped, not kept as progress.
        if (c.completed) {
            EXPECT_EQ(bot.Progress(), 0.0f) << c.name;
        }
    }
}

TEST(RegionRushRivalsTest, ARaceFrameWritesAndAllocatesNothingButOnALevelChange) {
    RegionRushRig rig;
    rig.Race().ChangeSystemStartState(true);
    const std::string saved = rig.store.GetString(RegionRushBotDataController::Key);
    // 60 levels a minute: a level every second for the leader, every 2 s for the others.
    rig.Drive(0.1f);
    // After 0.1 s even the leader has a tenth of a level, so no level changed and the saved text
    // must be the same.
    EXPECT_EQ(rig.store.GetString(RegionRushBotDataController::Key), saved);

    if (testing_support::AllocationCounter::Supported()) {
        const std::size_t allocations = testing_support::CountAllocations([&] {
            for (int frame = 0; frame < 5; ++frame) {
                rig.Get<RegionRushTimerSystem>().Tick();
                rig.Drive(0.1f);
            }
        });
        EXPECT_EQ(allocations, 0u);
    }
    rig.Drive(0.5f);
    const auto saved1 = nlohmann::json::parse(rig.store.GetString(RegionRushBotDataController::Key));
    int levels = 0;
    for (const auto& item : saved1["Items"]) {
        levels += item["Level"].get<int>();
    }
    // With the five counted frames 1.1 s have been driven: the leader has reached level 1, the
    // others at half its speed only 0.55 of a level, so the sum is 1.
    EXPECT_EQ(levels, 1);

    // Pausing writes the fractions too, and commits them.
    rig.loop->SetPaused(true);
    // Read from the committed copy, so a write that was never committed fails the test.
    const auto paused =
        nlohmann::json::parse(rig.store.committed.GetString(RegionRushBotDataController::Key));
    EXPECT_NEAR(paused["Items"][0]["TotalSeconds"].get<float>(), 1.1f, 1e-4f);
}

TEST(RegionRushRivalsTest, SavedRivalsSurviveARestartAndBrokenTextMakesNewOnesWithoutLosingTheRace) {
    struct Case {
        const char* name;
        std::string text;
        bool kept;
        const char* warning;
    };
    RegionRushRig rig;
    rig.Race().ChangeSystemStartState(true);
    // After 1.5 s the leader has passed level 1, so the saved text holds a level above 0. That is
    // how kept rivals are told from new ones, which start at 0.
    rig.Drive(1.5f);
    const std::string good = rig.store.GetString(RegionRushBotDataController::Key);
    const Case cases[] = {
        {"valid", good, true, nullptr},
        {"not JSON", "{\"Items\": [", false, "not valid JSON"},
        {"no array", "{\"Items\": 3}", false, "no \"Items\" array"},
        {"another count", "{\"Items\": [{}]}", false, nullptr},
    };
    for (const Case& c : cases) {
        rig.Stop();
        rig.store.SetString(RegionRushBotDataController::Key, c.text);
        testing_support::LogCapture log;
        rig.Restart();
        // The race has its own saved state, so it runs on even when its rivals had to be replaced.
        EXPECT_TRUE(rig.Race().IsSystemStarted()) << c.name;
        ASSERT_EQ(rig.Bots().BotsData().size(), 5u) << c.name;
        int levels = 0;
        for (const auto& bot : rig.Bots().BotsData()) {
            levels += bot->Level();
        }
        EXPECT_EQ(levels > 0, c.kept) << c.name;
        if (c.warning != nullptr) {
            EXPECT_TRUE(log.AnyWarningContains(c.warning)) << c.name;
        }
    }
}

TEST(RegionRushRivalsTest, NewRivalsHaveOneSpeedLeaderNamesAndSkinsOtherThanThePlayersColour) {
    RegionRushRig rig;
    int leaders = 0;
    for (const auto& bot : rig.Bots().BotsData()) {
        leaders += bot->RandomFactor() == 1.0f ? 1 : 0;
        // The leader's factor is swapped for 0.5 here, so the check bears only on the other
        // rivals.
        EXPECT_FLOAT_EQ(bot->RandomFactor() == 1.0f ? 0.5f : bot->RandomFactor(), 0.5f);
        // rfind from position 0 can match only at the start, which makes it a prefix test.
        EXPECT_EQ(bot->Name().rfind("rival_", 0), 0u);
        EXPECT_TRUE(bot->LeaderSkinId() == "chief" || bot->LeaderSkinId() == "boss") << bot->LeaderSkinId();
        // The rig has colours blue (the player's) and red.
        EXPECT_EQ(bot->ColorSkinId(), "red");
    }
    EXPECT_EQ(leaders, 1);

    // The same run seed makes the same rivals.
    RegionRushRig again;
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(again.Bots().BotsData()[i]->RandomFactor(), rig.Bots().BotsData()[i]->RandomFactor());
        EXPECT_EQ(again.Bots().BotsData()[i]->LeaderSkinId(), rig.Bots().BotsData()[i]->LeaderSkinId());
    }
    // The stage id repeats too, so it also follows from the run seed.
    EXPECT_EQ(again.Race().GetUniqueStageId(), rig.Race().GetUniqueStageId());
}

TEST(RegionRushRivalsTest, ASavedSkinIdNamingNoSkinIsReportedAndReplacedAtLoad) {
    RegionRushRig rig;
    auto saved = nlohmann::json::parse(rig.store.GetString(RegionRushBotDataController::Key));
    // Two different rivals get one unknown id each, so the leader and the colour repair are
    // checked apart.
    saved["Items"][2]["LeaderSkinId"] = "gone_leader";
    saved["Items"][3]["ColorSkinId"] = "gone_colour";
    rig.Stop();
    rig.store.SetString(RegionRushBotDataController::Key, saved.dump());
    testing_support::LogCapture log;

    rig.Restart();

    EXPECT_TRUE(log.AnyWarningContains("leader skin 'gone_leader' names no skin; 'chief' is used"));
    EXPECT_TRUE(log.AnyWarningContains("colour skin 'gone_colour' names no skin; 'red' is used"));
    EXPECT_EQ(rig.Bots().BotsData()[2]->LeaderSkinId(), "chief");
    EXPECT_EQ(rig.Bots().BotsData()[3]->ColorSkinId(), "red");
    // The leaderboard colours them as any other rival.
    const auto entity = rig.Get<RegionRushLeaderboardEntityDataFactory>().Create(*rig.Bots().BotsData()[3]);
    const auto other = rig.Get<RegionRushLeaderboardEntityDataFactory>().Create(*rig.Bots().BotsData()[0]);
    // Rival 0 kept its saved red skin, so an equal red channel shows that the replaced colour is
    // drawn like a normal one.
    EXPECT_EQ(entity.Color.r, other.Color.r);
    EXPECT_EQ(entity.MaxLevelInStage, 3);
}

TEST(RegionRushRivalsTest, AColourFilterLeavingOnlyThePlayersColourIsReportedAtCreation) {
    RegionRushConfig config = testing::RigConfig();
    Quenby::SkinSystem::Filter leaders;
    leaders.SkinTypes = {Quenby::SkinSystem::SkinType::Leader};
    Quenby::SkinSystem::Filter onlyBlue;
    onlyBlue.SkinTypes = {Quenby::SkinSystem::SkinType::Color};
    // Of the rig's two colours this keeps only blue, which is the player's own and so not open to
    // rivals.
    onlyBlue.Unlocking = Quenby::SkinSystem::EUnlocking::Unlocked;
    config.SetFilters(leaders, onlyBlue);
    testing_support::LogCapture log;
    // The rivals are created while the rig is built, so the log capture has to exist before it.
    RegionRushRig rig(config);
    EXPECT_TRUE(log.AnyWarningContains("the colour skin filter keeps no skin but the player's"));
    for (const auto& bot : rig.Bots().BotsData()) {
        EXPECT_EQ(bot->ColorSkinId(), "");
    }
}

}  // namespace
}  // namespace brevok::RegionRush
