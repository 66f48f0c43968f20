// The hand hint: it shows the first move after its delay and loops, never on a stage with its own
// tutorial, and goes for good at the first send.
#include "battle/input/SimpleTutorial.h"

#include <gtest/gtest.h>

#include "battle/levels/LevelInfo.h"
#include "battle/state/GameplayStateController.h"
#include "battle/support/InputBattle.h"
#include "platform/core/Clock.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;
using battle_testing::InputBattle;

// The player's b1, a neutral b2 (the nearest) and the bot's b3, with the hint 0.5 s after the start.
class SimpleTutorialTest : public ::testing::Test {
protected:
    SimpleTutorial& Start(const std::optional<LevelTutorialTemplate>& tutorial = std::nullopt) {
        LevelInfo& level = rig.Battle.Play(
            {{PlayerType::Player, 10}, {PlayerType::Neutral, 1}, {PlayerType::Second, 5}}, 6.0f, tutorial);
        level.SetHandHintDelay(0.5f);
        // Made after the start, it reacts as to a pre-start at once.
        hint.emplace(rig.Battle.Context.Resolve<GameplayStateController>(),
                     rig.Battle.Context.LevelController, rig.Input(), nullptr, rig.Devices.draw,
                     rig.Battle.Context.Clock());
        hint->Initialize();
        return *hint;
    }
    void TearDown() override {
        if (hint) {
            hint->Dispose();
        }
    }

    InputBattle rig;
    std::optional<SimpleTutorial> hint;
};

TEST_F(SimpleTutorialTest, TheHandAppearsAfterItsDelayAndLoopsFromThePlayersBuildingToTheNearestNeutral) {
    SimpleTutorial& tutorial = Start();
    EXPECT_FALSE(tutorial.CurrentHand()) << "not before the delay";

    rig.Step(31);
    ASSERT_TRUE(tutorial.CurrentHand());
    const glm::vec2 below{0.0f, -1.0f};
    EXPECT_NEAR(tutorial.CurrentHand()->Position.x, (rig.At(0) + below).x, 1e-4f);
    rig.Step(90);
    ASSERT_TRUE(tutorial.CurrentHand());
    EXPECT_NEAR(tutorial.CurrentHand()->Position.x, (rig.At(1) + below).x, 0.05f) << "dragged to the neutral";
    EXPECT_NEAR(tutorial.CurrentHand()->Scale, 0.7f, 0.05f) << "still pressed";
    rig.Step(30);
    ASSERT_TRUE(tutorial.CurrentHand());
    EXPECT_NEAR(tutorial.CurrentHand()->Position.x, (rig.At(0) + below).x, 0.05f) << "the loop starts over";
}

TEST_F(SimpleTutorialTest, AStageWithItsOwnTutorialNeverShowsTheHand) {
    LevelTutorialTemplate own;
    own.TutorialId = "own";
    own.TutorialSteps.push_back({});
    own.TutorialSteps.back().Target = "b2";
    SimpleTutorial& tutorial = Start(own);

    rig.Step(60);

    EXPECT_FALSE(tutorial.HasHand());
}

TEST_F(SimpleTutorialTest, ASendBeforeTheDelayCancelsTheHintForTheBattle) {
    SimpleTutorial& tutorial = Start();
    rig.Down(rig.At(0));
    rig.Step(1);
    rig.Move(rig.At(1));
    rig.Step(2);
    rig.Up(rig.At(1));
    rig.Step(1);

    rig.Step(60);

    EXPECT_FALSE(tutorial.HasHand());
    EXPECT_FALSE(tutorial.CurrentHand());
}

}  // namespace
}  // namespace brevok::Gameplays
