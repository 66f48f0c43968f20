/*
 * Checks the propaganda view alone, without the service that normally decides when it runs. The
 * fixture links building 0 to buildings 1 and 2 and gives the view a tween manager that moves only
 * when a test steps it. Initialize creates the lines that the other calls then colour, light and
 * draw, so each test calls it first.
 */
#include "battle_rules/mechanics/propaganda/PropagandaBuildingView.h"

#include <vector>

#include <gtest/gtest.h>

#include "battle/stats/ColorPalette.h"
#include "battle/support/FighterBattle.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/FrameCommands.h"
#include "platform/render/NullRenderer.h"
#include "platform/tween/TweenManager.h"
#include "support/FrameStepper.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

using app::PlayerType;

class PropagandaBuildingViewTest : public ::testing::Test {
protected:
    PropagandaBuildingViewTest() {
        // At this speed the emblem makes one full turn a second, which is 90 degrees per quarter
        // second.
        _config.RotationSpeed = 1.0f;
        _config.BumpScale = {1.5f, 1.5f, 1.0f};
        // The curve value blends the scale from 1 towards the bump scale: 0.5 gives 1.25 and the
        // peak of 1 gives 1.5.
        _config.BumpAnimationCurve = platform::Curve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
        _battle.Play({{PlayerType::Player, 10, 0.0f, 100, 2.0f}, {PlayerType::Player}, {PlayerType::Second}});
        _view = std::make_unique<PropagandaBuildingView>(_config, _context, _battle.At(0),
                                                         std::vector<Building*>{&_battle.At(1), &_battle.At(2)});
    }

    void StepSeconds(double seconds) { _tweenStepper.StepSeconds(seconds); }

    PropagandaBuildingConfig _config;
    testing_support::FrameStepper _tweenStepper;
    platform::TweenManager _tweens{_tweenStepper.Loop()};
    MechanicViewContext _context{_tweens, _tweenStepper.Clock(), nullptr};
    battle_testing::FighterBattle _battle;
    std::unique_ptr<PropagandaBuildingView> _view;
};

TEST_F(PropagandaBuildingViewTest, InitializeMakesAnInactiveLineFromTheBuildingToEachLinkAtItsScale) {
    _view->Initialize();
    // The repeated call must not add a second set of lines, so the count below stays at 2.
    _view->Initialize();

    ASSERT_EQ(_view->LinesCount(), 2u);
    for (int linked : {1, 2}) {
        const PropagandaConnectionView* line = _view->Line(_battle.At(linked));
        ASSERT_NE(line, nullptr) << linked;
        EXPECT_FALSE(line->IsActive()) << linked;
        EXPECT_EQ(line->Start(), _battle.At(0).Position2D()) << linked;
        EXPECT_EQ(line->End(), _battle.At(linked).Position2D()) << linked;
        EXPECT_FLOAT_EQ(line->Scale(), _battle.At(0).LossyScale()) << linked;
    }
    // The building is not linked to itself, so asking for its own line gives null.
    EXPECT_EQ(_view->Line(_battle.At(0)), nullptr);

    _view->Dispose();
    EXPECT_EQ(_view->LinesCount(), 0u);
}

TEST_F(PropagandaBuildingViewTest, ActivateSpinsAndPulsesOncePerPeriodUntilDeactivated) {
    _view->Initialize();
    ColorPalette palette;
    palette.Base.Color = {10, 20, 30, 255};
    _view->SetColorPalette(palette);
    // The link is lit before the view is activated, and the check after the animation steps shows
    // that activation keeps it lit.
    _view->SetConnectionActiveState(_battle.At(1), true);

    _view->Activate();
    struct Check {
        double After;
        float Rotation;
        float Scale;
    };
    // The pulse's curve peaks at half a period; a period later it all starts over.
    const Check checks[] = {{0.25, 90.0f, 1.25f}, {0.25, 180.0f, 1.5f}, {0.75, 90.0f, 1.25f}};
    // The times are increments, so the checks fall at 0.25, 0.5 and 1.25 seconds. The last one
    // lies a quarter into the second period and therefore repeats the first one's values.
    for (const Check& check : checks) {
        StepSeconds(check.After);
        // Time advances in whole frames, hence the tolerance: 8 degrees is about 0.02 seconds of
        // turning.
        EXPECT_NEAR(_view->Rotation(), check.Rotation, 8.0f) << check.After;
        EXPECT_NEAR(_view->AnimationScale().x, check.Scale, 0.06f) << check.After;
    }
    EXPECT_TRUE(_view->IsAnimating());
    EXPECT_EQ(_view->Line(_battle.At(1))->ActiveLineColor(), palette.Base.Color);
    EXPECT_TRUE(_view->Line(_battle.At(1))->IsActive());

    _view->Deactivate();
    StepSeconds(0.2);

    EXPECT_FALSE(_view->IsAnimating());
    // The scale must return to exactly 1, not stay at the point of the pulse where the view was
    // stopped.
    EXPECT_EQ(_view->AnimationScale(), glm::vec3(1.0f));
    EXPECT_FALSE(_view->Line(_battle.At(1))->IsActive());
}

TEST_F(PropagandaBuildingViewTest, LinesDrawUnderTheBuildingsAndTheEmblemOverThemAboveTheCrown) {
    _view->Initialize();
    platform::DrawQueue queue;
    constexpr platform::SortingLayerId under = 2;
    constexpr platform::SortingLayerId over = 4;

    // The view was never activated, yet its lines and emblem are expected in the frame.
    _view->Draw(MechanicsCanvas{queue, under, over, 6, 1.0f});

    platform::NullRenderer renderer;
    queue.Flush(renderer);
    int lines = 0;
    int emblem = 0;
    for (const platform::DrawCommand& command : queue.LastFrame().commands) {
        // An unlit line submits a single command, so counting commands on the lower layer counts
        // lines.
        if (command.layer == under) {
            ++lines;
        } else {
            EXPECT_EQ(command.layer, over);
            EXPECT_GT(command.order, 14);
            ++emblem;
        }
    }
    EXPECT_EQ(lines, 2);
    EXPECT_GT(emblem, 0);
}

}  // namespace
}  // namespace brevok::Gameplays::BattleMechanics
