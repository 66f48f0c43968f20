/*
 * Runs whole battles on a test stage and checks which bots are created, how they are reused
 * between battles, and when their sends go out. Each test starts a battle with a list of
 * buildings, then fetches the bots from the battle's context and drives or observes them.
 * Buildings are referred to by their position in that list. Sends are watched through the bot's
 * Sent event, and time passes only when the test steps the context, so subscribing has to come
 * before the stepping.
 */
#include "bots/setup/BotsInitializator.h"

#include <gtest/gtest.h>

#include "bots/logic/v3/BotLogicV3.h"
#include "bots/logic/v4/BotLogicV4.h"
#include "bots/logic/v5/BotLogicV5.h"
#include "bots/setup/Bot.h"
#include "bots/support/BotsSetupBattle.h"

namespace {

using app::PlayerType;
using battle_testing::SceneBuilding;
using bots_testing::BotsSetupBattle;
using brevok::Bots::Bot;
using brevok::Bots::BotsInitializator;

class BotsInitializatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        _battle.Levels.Stage.MaxCount = 7;
        _battle.Levels.Stage.PresetGroupId = "presets_mixed";
        _battle.Levels.Stage.BehaviourGroupId = "behaviours_mixed";
    }
    // Resolved from the battle's context at each call, so the fixture keeps no pointer of its own
    // to the bots.
    BotsInitializator& Bots() { return _battle.Context.Resolve<BotsInitializator>(); }

    BotsSetupBattle _battle;
};

TEST_F(BotsInitializatorTest, OneBotPerBotOwnerOfTheStageInOwnerOrder) {
    // Fourth comes first and owns two buildings, yet the result is Second, then Fourth: owners are
    // made unique and put in enum order, whatever the order of the buildings. Player and Neutral
    // get no bot.
    _battle.Play({{PlayerType::Fourth, 10, 1.0f, 40},
                  {PlayerType::Player, 10, 1.0f, 40},
                  {PlayerType::Neutral, 5, 0.0f, 20},
                  {PlayerType::Second, 10, 1.0f, 40},
                  {PlayerType::Fourth, 10, 1.0f, 40}});

    const auto& bots = Bots().ActiveBots();
    ASSERT_EQ(bots.size(), 2u);
    EXPECT_EQ(bots[0]->Owner(), PlayerType::Second);
    EXPECT_EQ(bots[1]->Owner(), PlayerType::Fourth);
    EXPECT_EQ(bots[0]->Name(), "BotSecond");
    EXPECT_EQ(bots[1]->Name(), "BotFourth");
    // The mixed group hands out its presets in order: V5 first, V4 second.
    EXPECT_NE(dynamic_cast<brevok::Bots::BotV5::BotLogicV5*>(bots[0]->Logic()), nullptr);
    // BotLogicV4 is declared in the V3 namespace, hence the mixed name.
    EXPECT_NE(dynamic_cast<brevok::Bots::V3::BotLogicV4*>(bots[1]->Logic()), nullptr);
    ASSERT_FALSE(_battle.Skins.Asked.empty());
    EXPECT_EQ(_battle.Skins.Asked.back(), (std::vector<PlayerType>{PlayerType::Second, PlayerType::Fourth}));
}

TEST_F(BotsInitializatorTest, AStageOfOnlyNeutralAndPlayerHasNoBotsAndFewerOwnersDropTheLastBots) {
    _battle.Play({{PlayerType::Second, 10, 1.0f, 40},
                  {PlayerType::Third, 10, 1.0f, 40},
                  {PlayerType::Fifth, 10, 1.0f, 40},
                  {PlayerType::Player, 10, 1.0f, 40}});
    ASSERT_EQ(Bots().ActiveBots().size(), 3u);
    // The address is kept to show that the next battle reuses this bot. Bots are matched by
    // position and not by owner: the object that played Second now plays Third, although Third had
    // the bot at position 1 before.
    const Bot* first = Bots().ActiveBots()[0].get();

    _battle.Play({{PlayerType::Third, 10, 1.0f, 40},
                  {PlayerType::Sixth, 10, 1.0f, 40},
                  {PlayerType::Player, 10, 1.0f, 40}});
    ASSERT_EQ(Bots().ActiveBots().size(), 2u);
    EXPECT_EQ(Bots().ActiveBots()[0].get(), first);
    EXPECT_EQ(Bots().ActiveBots()[0]->Owner(), PlayerType::Third);
    EXPECT_EQ(Bots().ActiveBots()[1]->Owner(), PlayerType::Sixth);

    _battle.Play({{PlayerType::Neutral, 10, 1.0f, 40}, {PlayerType::Player, 10, 1.0f, 40}});
    EXPECT_TRUE(Bots().ActiveBots().empty());
}

TEST_F(BotsInitializatorTest, AMoveSkipsTheTargetAndSendsWithASendingDelayAfterEachSource) {
    _battle.Play({{PlayerType::Player, 10, 0.0f, 40},
                  {PlayerType::Neutral, 5, 0.0f, 20},
                  {PlayerType::Neutral, 5, 0.0f, 20},
                  {PlayerType::Second, 10, 0.0f, 40},
                  {PlayerType::Neutral, 5, 0.0f, 20},
                  {PlayerType::Neutral, 5, 0.0f, 20},
                  {PlayerType::Neutral, 5, 0.0f, 20},
                  {PlayerType::Second, 10, 0.0f, 40}});
    Bot& bot = *Bots().ActiveBots()[0];
    // Stopped so that the bot's own decisions add no sends to the list. A move given directly
    // still goes out after this.
    bot.Stop(false);
    std::vector<std::pair<int, int>> sent;
    bot.Sent.Subscribe([&](int source, int target) { sent.emplace_back(source, target); });

    // Building 7 is both the target and a source, listed twice. Both entries are skipped, which
    // leaves the single send from 3 to 7.
    bot.Move(std::make_shared<const std::vector<int>>(std::vector<int>{3, 7, 7}), 3, 7, false);

    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::pair<int, int>{3, 7}));
    // Stepping on shows that the skipped entries do not turn into late sends.
    _battle.Context.Step(600);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(BotsInitializatorTest, APauseDropsTheSendsNotYetMadeAndResumeDoesNotReplayThem) {
    _battle.Play({{PlayerType::Player, 10, 0.0f, 40},
                  {PlayerType::Second, 10, 0.0f, 40},
                  {PlayerType::Second, 10, 0.0f, 40},
                  {PlayerType::Second, 10, 0.0f, 40},
                  {PlayerType::Neutral, 5, 0.0f, 20}});
    Bot& bot = *Bots().ActiveBots()[0];
    // The bot's own decisions stay out of the way.
    bot.Logic()->Stop();
    std::vector<std::pair<int, int>> sent;
    bot.Sent.Subscribe([&](int source, int target) { sent.emplace_back(source, target); });

    // The first source sends within the call itself, while 2 and 3 wait for the sending delay. The
    // pause comes before any step, so only the send from 1 to 4 has been made and the other two
    // are dropped.
    bot.Move(std::make_shared<const std::vector<int>>(std::vector<int>{1, 2, 3}), 3, 4, false);
    Bots().StopBots(true);
    Bots().ResumeBots();
    // Enough steps for leftover sends to show up, had resuming brought them back.
    _battle.Context.Step(600);

    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{1, 4}}));
}

TEST_F(BotsInitializatorTest, TheBotsPlayOnceTheBattleStarts) {
    _battle.Play({{PlayerType::Second, 20, 1.0f, 40},
                  {PlayerType::Neutral, 3, 0.0f, 20},
                  {PlayerType::Neutral, 3, 0.0f, 20},
                  {PlayerType::Player, 10, 1.0f, 40},
                  {PlayerType::Third, 20, 1.0f, 40}});
    int sends = 0;
    for (const auto& bot : Bots().ActiveBots()) {
        bot->Sent.Subscribe([&](int, int) { ++sends; });
    }
    // Gives up after 1800 steps and ends early at the first send by either bot, so the test does
    // not depend on which one acts first or exactly when.
    for (int i = 0; i < 60 * 30 && sends == 0; ++i) {
        _battle.Context.Step(1);
    }
    EXPECT_GT(sends, 0);
}

}  // namespace
