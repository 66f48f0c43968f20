// The "VISUAL" tab's battle pages pressed as an input script presses them: "Show input arrows"
// stops and restarts the drawing of the aim arrows, "Show tutor hand" removes the hand hint and
// brings it back in a running battle; without the battle's arrows and hint the pages register
// nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/input/SimpleTutorial.h"
#include "battle/input/TargetArrow.h"
#include "battle/input/debug/InputArrowsVisualDevTool.h"
#include "battle/input/debug/TutorVisualDevTool.h"
#include "battle/levels/LevelInfo.h"
#include "battle/support/InputBattle.h"
#include "platform/devpanel/DevToolAssetInstaller.h"
#include "platform/devpanel/DevToolButtonPress.h"
#include "platform/devpanel/DevToolController.h"
#include "platform/devpanel/DevToolView.h"
#include "platform/render/NullRenderer.h"
#include "support/TestContainer.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;
using platform::DevToolPressStatus;

// The draw orders of the arrows' strokes and the hand's shapes.
constexpr int ArrowOrder = 1000;
constexpr int HandOrder = 1100;

class VisualDevToolsTest : public ::testing::Test {
protected:
    VisualDevToolsTest()
        : _panel(platform::DevToolConfig::Development(), _view, platform::DevToolScreen{{540.0f, 960.0f}, {}},
                 platform::DevToolRunInfo{}),
          _rig([this](platform::di::Container& container) { _panel.InstallBindings(container); }) {
        _rig.Battle.Play({{PlayerType::Player, 20}, {PlayerType::Neutral, 1}, {PlayerType::Second, 5}});
        _rig.Step(1);
    }

    // Finds the button by its tab, page and label, as a script does. Both toggles flip their
    // state, so the result of a press depends on how many came before it in the test.
    DevToolPressStatus Press(const char* page, const char* label) {
        return _rig.Battle.Context.Resolve<platform::DevToolController>().PressButton("VISUAL", page, label);
    }
    // Commands of kind drawn at order in the next frame.
    int DrawnNextFrame(platform::DrawKind kind, int order) {
        // The first flush hands over what earlier steps have queued. After one more step the
        // second flush holds that step's commands alone, so the count is for a single frame. Each
        // call therefore moves the battle on by one step.
        _rig.Devices.draw.Flush(_renderer);
        _rig.Step(1);
        _rig.Devices.draw.Flush(_renderer);
        const auto& frame = _renderer.LastFrame();
        return static_cast<int>(std::count_if(frame.begin(), frame.end(), [&](const auto& command) {
            return command.kind == kind && command.order == order;
        }));
    }

    // The order of these members matters: the panel is built on the view, and the rig's
    // constructor is given a callback that installs the panel's bindings, so both must exist
    // before the rig.
    platform::DevToolView _view;
    platform::DevToolAssetInstaller _panel;
    battle_testing::InputBattle _rig;
    platform::NullRenderer _renderer;
};

TEST_F(VisualDevToolsTest, TheArrowsToggleStopsAndRestartsTheirDrawing) {
    TargetArrow& arrows = _rig.Battle.Context.Resolve<TargetArrow>();
    _rig.Down(_rig.At(0));
    _rig.Step(1);
    _rig.Move(_rig.At(1));
    // Shows that this drag does draw strokes at this order; otherwise the zero counts below would
    // also pass for a wrong order or kind.
    ASSERT_GT(DrawnNextFrame(platform::DrawKind::Stroke, ArrowOrder), 0) << "drawn while on";

    ASSERT_EQ(Press("Arrows", InputArrowsVisualDevTool::SHOW_TOGGLE), DevToolPressStatus::Pressed);
    EXPECT_FALSE(arrows.IsEnabled());
    // The finger is still down from before the toggle, so a drag under way must lose its drawing
    // too, even when it is given a new target.
    _rig.Move(_rig.At(2));
    EXPECT_EQ(DrawnNextFrame(platform::DrawKind::Stroke, ArrowOrder), 0) << "the held drag's arrow";
    // The finger is held through these 40 steps, so the list empties without a release: switching
    // off stops the drawing but not the running out of the fade.
    _rig.Step(40);
    EXPECT_TRUE(arrows.Arrows().empty()) << "its fade still runs out";
    // Ends the old drag and starts another while the toggle is off, since a new press could
    // otherwise bring the drawing back.
    _rig.Up(_rig.At(2));
    _rig.Step(1);
    _rig.Down(_rig.At(0));
    _rig.Step(1);
    _rig.Move(_rig.At(1));
    EXPECT_EQ(DrawnNextFrame(platform::DrawKind::Stroke, ArrowOrder), 0) << "a new drag's arrow";

    ASSERT_EQ(Press("Arrows", InputArrowsVisualDevTool::SHOW_TOGGLE), DevToolPressStatus::Pressed);
    EXPECT_TRUE(arrows.IsEnabled());
    // The drag that began while the toggle was off is ended and given 40 steps to fade, so the
    // strokes counted next come from a drag begun after switching on.
    _rig.Up(_rig.At(1));
    _rig.Step(40);
    _rig.Down(_rig.At(0));
    _rig.Step(1);
    _rig.Move(_rig.At(1));
    EXPECT_GT(DrawnNextFrame(platform::DrawKind::Stroke, ArrowOrder), 0) << "drawn again once on";
}

TEST_F(VisualDevToolsTest, TheTutorToggleRemovesTheHandAndBringsItBackInARunningBattle) {
    SimpleTutorial& hint = _rig.Battle.Context.Resolve<SimpleTutorial>();
    // The battle started before the level carried a hint, so there is none yet.
    _rig.Battle.Level->SetHandHintDelay(0.5f);
    ASSERT_EQ(Press("Tutor", TutorVisualDevTool::SHOW_TOGGLE), DevToolPressStatus::Pressed);
    EXPECT_FALSE(hint.IsEnabled());
    // The hint now has a delay of 0.5 seconds. The same 40 steps bring the hand up further down,
    // so the zero here is due to the toggle and not to a wait that was too short.
    _rig.Step(40);
    EXPECT_EQ(DrawnNextFrame(platform::DrawKind::RoundedRect, HandOrder), 0);

    // Switching on in mid-battle has to start the hint by itself, as no new battle start follows
    // to trigger it.
    ASSERT_EQ(Press("Tutor", TutorVisualDevTool::SHOW_TOGGLE), DevToolPressStatus::Pressed);
    EXPECT_TRUE(hint.IsEnabled());
    _rig.Step(40);
    EXPECT_GT(DrawnNextFrame(platform::DrawKind::RoundedRect, HandOrder), 0) << "shown after its delay";

    ASSERT_EQ(Press("Tutor", TutorVisualDevTool::SHOW_TOGGLE), DevToolPressStatus::Pressed);
    // Asked right after the press, with no step between: the hand is removed within the press and
    // not on the next update.
    EXPECT_FALSE(hint.HasHand());
    EXPECT_EQ(DrawnNextFrame(platform::DrawKind::RoundedRect, HandOrder), 0) << "gone at once";
}

TEST(VisualDevToolsAvailabilityTest, WithoutTheBattlesArrowsAndHintThePagesRegisterNothing) {
    platform::DevToolView view;
    platform::DevToolAssetInstaller panel(platform::DevToolConfig::Development(), view,
                                          platform::DevToolScreen{{540.0f, 960.0f}, {}},
                                          platform::DevToolRunInfo{});
    // A bare container with the panel and the two pages but none of the battle's services. It must
    // still start, so the pages have to cope with the missing arrows and hint.
    testing_support::TestContainer test;
    panel.InstallBindings(test.Container());
    test.Container().Bind<platform::BaseDevToolHandler>().To<InputArrowsVisualDevTool>().AsSingle();
    test.Container().Bind<platform::BaseDevToolHandler>().To<TutorVisualDevTool>().AsSingle();
    test.Start();

    auto& controller = test.Container().Resolve<platform::DevToolController>();
    // The answer is that the tab is missing, not the button: with neither page registered, nothing
    // creates "VISUAL" at all.
    EXPECT_EQ(controller.PressButton("VISUAL", "Arrows", InputArrowsVisualDevTool::SHOW_TOGGLE),
              DevToolPressStatus::NoTab);
    EXPECT_EQ(controller.PressButton("VISUAL", "Tutor", TutorVisualDevTool::SHOW_TOGGLE),
              DevToolPressStatus::NoTab);
}

}  // namespace
}  // namespace brevok::Gameplays
