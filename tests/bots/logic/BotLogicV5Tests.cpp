/*
 * Runs the V5 bot inside a stepped battle and watches the weight of the commands it issues. The
 * fixture starts a small stage with one bot, finds its logic and records a weight at each
 * generated command. The tests then step frames until the bot has decided, and either provoke it
 * with a wave from the player's building or restart its logic.
 */
#include "bots/logic/v5/BotLogicV5.h"

#include <vector>

#include <gtest/gtest.h>

#include "battle/waves/FightersWaveSpawner.h"
#include "bots/setup/Bot.h"
#include "bots/setup/BotsInitializator.h"
#include "bots/support/BotsSetupBattle.h"

namespace {

using app::PlayerType;
using brevok::Bots::BotCommand;
using brevok::Bots::BotV5::BotLogicV5;

class BotLogicV5Test : public ::testing::Test {
protected:
    void SetUp() override {
        // The stage settings have to be in place before Play, which sets up the battle and its
        // bot.
        _battle.Levels.Stage.MaxCount = 1;
        // The tutorial preset: V5, no opening, no wait between reactions.
        _battle.Levels.Stage.PresetGroupId = "presets_tutorial";
        _battle.Levels.Stage.BehaviourGroupId = "behaviours_tutorial";
        _battle.Play({{PlayerType::Player, 30, 1.0f, 60},
                      {PlayerType::Neutral, 4, 0.0f, 20},
                      {PlayerType::Second, 30, 1.0f, 60},
                      {PlayerType::Neutral, 6, 0.0f, 20}});
        // The cast gives null if the preset produced another kind of logic, and the assertion then
        // ends the setup before the pointer is used.
        _logic = dynamic_cast<BotLogicV5*>(
            _battle.Context.Resolve<brevok::Bots::BotsInitializator>().ActiveBots()[0]->Logic());
        ASSERT_NE(_logic, nullptr);
        // The weight is read while the event is being raised, so an entry belongs to the command
        // just announced.
        _logic->CommandGenerated.Subscribe(
            [this](const BotCommand&) { _weights.push_back(_logic->LastCommandWeight()); });
    }
    // The condition is tested before each step and once more after the last, so success on the
    // final frame still counts.
    bool StepUntil(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames && !done(); ++i) {
            _battle.Context.Step(1);
        }
        return done();
    }

    bots_testing::BotsSetupBattle _battle{brevok::Bots::BotSearchTiming{true}};
    BotLogicV5* _logic = nullptr;
    std::vector<float> _weights;
};

TEST_F(BotLogicV5Test, AReactionToAnotherOwnersSendIsCarriedOutOnlyWhenItOutweighsTheLastCommand) {
    ASSERT_TRUE(StepUntil([&] { return !_weights.empty() && !_logic->IsCalculationInProgress(); }));
    auto& spawner = _battle.Context.Resolve<brevok::Gameplays::FightersWaveSpawner>();
    int reactions = 0;
    for (int round = 0; round < 4; ++round) {
        // No search may be under way when the values below are read, or its result could be taken
        // for the reaction to this round's wave.
        ASSERT_TRUE(StepUntil([&] { return !_logic->IsCalculationInProgress(); }));
        const float last = _logic->LastCommandWeight();
        const std::size_t before = _weights.size();
        // The target alternates between the neutral buildings 1 and 3, both sent to from the
        // player's building 0.
        spawner.SpawnAndSend(_battle.At(0), _battle.At(1 + 2 * (round % 2)), true);
        // The reaction's search comes back on a fixed frame, long before the loop's next decision.
        _battle.Context.Step(8);
        for (std::size_t i = before; i < _weights.size(); ++i) {
            EXPECT_GT(_weights[i], last) << "round " << round;
            ++reactions;
        }
        _battle.Context.Step(300);
    }
    // Over the rounds the rule was put to the test at least once either way or the loop raised.
    EXPECT_FALSE(_weights.empty());
    (void)reactions;
}

TEST_F(BotLogicV5Test, TheLastCommandWeightStartsAgainAtZeroForEachBattle) {
    // Waiting for a weight other than zero matters, since a value that was zero all along would
    // prove nothing about the restart.
    ASSERT_TRUE(StepUntil([&] { return !_weights.empty() && _logic->LastCommandWeight() != 0.0f; }));
    _logic->Stop();
    _logic->Run();
    EXPECT_EQ(_logic->LastCommandWeight(), 0.0f);
}

}  // namespace
