/*
 * Drives one badge view by hand through its show delay, show and hide animations, and checks what
 * it draws and reports. The fixture plays a battle with a single neutral building and hands the
 * view a tween manager fed by its own frame stepper, so animation time moves only when a test
 * steps it. Text is read back by flushing a draw queue through a null renderer and scanning the
 * frame's commands.
 */
#include "battle_rules/mechanics/additional_fighters/AdditionalFightersBuildingView.h"

#include <string>

#include <gtest/gtest.h>

#include "battle/support/FighterBattle.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/FrameCommands.h"
#include "platform/render/NullRenderer.h"
#include "platform/tween/TweenManager.h"
#include "support/FrameStepper.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

using app::PlayerType;

constexpr platform::SortingLayerId Over = 4;

class AdditionalFightersBuildingViewTest : public ::testing::Test {
protected:
    AdditionalFightersBuildingViewTest() {
        _battle.Play({{PlayerType::Neutral, 5}});
        // The level must be played first, because the view takes building 0 of that level. The
        // config asks for 10 extra fighters and a show delay of 0.5 seconds.
        _view = std::make_unique<AdditionalFightersBuildingView>(AdditionalFightersBuildingConfig{"bonus", 10, 0.5f},
                                                                 _context, _battle.At(0));
    }

    // The badge's label as drawn this frame; empty when nothing is drawn.
    std::string DrawnLabel() {
        platform::DrawQueue queue;
        _view->Draw(MechanicsCanvas{queue, 2, Over, 6, 1.0f});
        platform::NullRenderer renderer;
        queue.Flush(renderer);
        std::string label;
        for (const platform::DrawCommand& command : queue.LastFrame().commands) {
            // These checks run for each drawn command, so every label read also verifies the
            // badge's layer and order.
            EXPECT_EQ(command.layer, Over);
            EXPECT_GT(command.order, 14);
            if (command.kind == platform::DrawKind::Text) {
                label = std::string(queue.LastFrame().TextOf(command));
            }
        }
        return label;
    }

    // Declaration order matters here: the tween manager is built from the stepper's loop and the
    // context from both, and the view, declared last, is destroyed before all of them.
    testing_support::FrameStepper _tweenStepper;
    platform::TweenManager _tweens{_tweenStepper.Loop()};
    MechanicViewContext _context{_tweens, _tweenStepper.Clock(), nullptr};
    battle_testing::FighterBattle _battle;
    std::unique_ptr<AdditionalFightersBuildingView> _view;
};

TEST_F(AdditionalFightersBuildingViewTest, TheBadgeShowsPlusTheAmountBetweenShowAndHide) {
    _view->Activate();
    EXPECT_EQ(DrawnLabel(), "");

    _view->PlayShowAnimation();
    // 0.4 seconds is still inside the 0.5 second delay, so nothing may be drawn yet.
    _tweenStepper.StepSeconds(0.4);
    EXPECT_EQ(DrawnLabel(), "");
    // The total is now 0.6 seconds plus the show's own length, which leaves 0.1 to spare after the
    // delay.
    _tweenStepper.StepSeconds(0.2 + AdditionalFightersBuildingView::ShowSeconds);
    EXPECT_EQ(DrawnLabel(), "+10");
    EXPECT_FLOAT_EQ(_view->BadgeScale(), 1.0f);

    _view->Deactivate(false);
    _tweenStepper.StepSeconds(AdditionalFightersBuildingView::HideSeconds + 0.05);
    EXPECT_EQ(DrawnLabel(), "");
}

TEST_F(AdditionalFightersBuildingViewTest, AnImmediateDeactivateOrADisabledViewDropsAPendingShow) {
    struct Case {
        const char* Name;
        bool Immediate;
        bool Disable;
        std::string_view Trigger;
    };
    const Case cases[] = {
        {"hide", false, false, AdditionalFightersBuildingView::HideTrigger},
        {"immediate", true, false, ""},
        {"disabled", false, true, ""},
    };
    for (const Case& c : cases) {
        // A new view for each case keeps the trigger and pending state of one case out of the
        // next.
        AdditionalFightersBuildingView view(AdditionalFightersBuildingConfig{"bonus", 10, 0.5f}, _context,
                                            _battle.At(0));
        view.Activate();
        view.PlayShowAnimation();

        if (c.Disable) {
            view.SetActive(false);
        } else {
            view.Deactivate(c.Immediate);
        }
        // One second outlasts the 0.5 second delay, so a show that had not been dropped would have
        // started by now.
        _tweenStepper.StepSeconds(1.0);

        EXPECT_FALSE(view.IsShowPending()) << c.Name;
        EXPECT_EQ(view.LastTrigger(), c.Trigger) << c.Name;
        EXPECT_FLOAT_EQ(view.Alpha(), 0.0f) << c.Name;
    }
}

}  // namespace
}  // namespace brevok::Gameplays::BattleMechanics
