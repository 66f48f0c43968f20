/*
 * Drives the tooltip system through an instantiated layer: a target node carries the settings, the
 * system is asked to show them, and after a frame the view's current bubble is read for its text,
 * place and lifetime. The container has to be started and the layer instantiated before a show
 * request, because the bubble is read from the layer's view. Two plain tests cover the static
 * helpers without a scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../MenuUiFixture.h"
#include "menu/ui_kit/TooltipSystem.h"
#include "menu/ui_kit/UITooltipButtonListener.h"
#include "menu/ui_kit/UITooltipParams.h"
#include "menu/ui_kit/UITooltipView.h"
#include "menu/ui_kit/UITooltipWidget.h"

namespace Dravik::Tooltips {
namespace {

TEST(TooltipClamp, ABubbleIsHeldTheMarginAwayFromBothScreenEdges) {
    struct Case {
        const char* name;
        float left, right;
        float shift;
    };
    const Case cases[] = {
        {"inside stays", 100.0f, 500.0f, 0.0f},
        {"exactly at the margin stays", 50.0f, 1030.0f, 0.0f},
        {"crossing the left edge moves right to the margin", -20.0f, 380.0f, 70.0f},
        {"crossing the right edge moves left to the margin", 800.0f, 1100.0f, -70.0f},
        {"wider than the screen: the left edge wins", -100.0f, 1200.0f, 150.0f},
    };
    for (const Case& c : cases) {
        // With a margin of 50 on a 1080 wide screen a bubble may span 50 to 1030, so 800..1100
        // overshoots by 70 and gives -70. The span -100..1200 breaks both limits: +150 brings its
        // left edge to 50 and lets the right one run out to 1350.
        EXPECT_FLOAT_EQ(UITooltipView::ClampShift(c.left, c.right, 50.0f, 1080.0f), c.shift) << c.name;
    }
}

class TooltipViewTest : public menu_tests::MenuUiFixture {
protected:
    // Bindings come before Start and Start before Resolve. The layer is instantiated with the
    // container, and nothing here hands its view to the system, so the last assert proves that the
    // two found each other.
    void SetUp() override {
        _container.Bind<TooltipsConfig>().AsSingle();
        _container.Bind<TooltipSystem>().AsSingle();
        _container.Start();
        _system = &_container.Resolve<TooltipSystem>();
        platform::GameObject* layer =
            _ui.Instantiate("ui/menu/tooltip_layer", _canvas.GetGameObject(), &_container);
        ASSERT_NE(layer, nullptr);
        _view = layer->GetComponent<UITooltipView>();
        ASSERT_EQ(_system->View(), _view);
    }
    // A button-sized target at x (screen pixels) near the bottom, with its tooltip settings.
    UITooltipParams& Target(float x, const char* term) {
        platform::GameObject& node = _scene.CreateObject("target", &_canvas.GetGameObject());
        auto& rect = platform::RectTransform::Of(node);
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetSizeDelta({160.0f, 160.0f});
        rect.SetAnchoredPosition({x, 120.0f});
        auto& params = node.AddComponent<UITooltipParams>();
        params.ChangeLocalizedString(term);
        params.SetLocalizedParameters({{"VALUE", "4"}});
        return params;
    }

    TooltipSystem* _system = nullptr;
    UITooltipView* _view = nullptr;
};

// The target's centre is at 60, so a bubble over 200 wide centred on it would start left of -40.
// The clamp moves the bubble to 50, and the arrow has to make up for that shift to stay at 60.
TEST_F(TooltipViewTest, ABubbleNearTheLeftEdgeIsShiftedToTheMarginAndItsArrowStillPointsAtTheTarget) {
    UITooltipParams& params = Target(60.0f, "Menu/Tabs/LockedByLevel");
    _system->ShowTooltip(params.Params());
    Frame();
    UITooltipWidget* bubble = _view->CurrentTooltip();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->Entities().front().Get()->DisplayedText(), "Unlocks at level 4");
    const platform::Rect rect = bubble->Rect().WorldRect();
    EXPECT_NEAR(rect.min.x, 50.0f, 0.5f);
    EXPECT_GT(rect.size.x, 200.0f);
    platform::GameObject* arrow = bubble->GetGameObject().Find("arrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_NEAR(platform::RectTransform::Of(*arrow).WorldRect().Center().x, 60.0f, 1.0f);
}

TEST_F(TooltipViewTest, ANewTooltipReplacesTheOldOneAndTheBubbleHidesAfterItsTime) {
    UITooltipParams& first = Target(540.0f, "Menu/Tabs/ComingSoon");
    UITooltipParams& second = Target(700.0f, "Menu/Tabs/LockedByLevel");
    _system->ShowTooltip(first.Params());
    Frame();
    UITooltipWidget* old = _view->CurrentTooltip();
    ASSERT_NE(old, nullptr);
    _system->ShowTooltip(second.Params());
    Frame();
    UITooltipWidget* current = _view->CurrentTooltip();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current, old);  // the bubble went back to the pool and came out again
    // The reused bubble must have dropped the first tooltip's entry, or two would be counted here.
    EXPECT_EQ(current->Entities().size(), 1u);
    EXPECT_EQ(current->Entities().front().Get()->DisplayedText(), "Unlocks at level 4");

    // Default timing: fades out from 1 s and is gone at 1.4 s.
    Seconds(1.5);
    EXPECT_FALSE(_view->IsShowingTooltip());
    // The bubble can still be read after hiding because it is pooled, not destroyed; it is merely
    // inactive.
    EXPECT_FALSE(current->GetGameObject().ActiveSelf());
}

TEST_F(TooltipViewTest, APressAnywhereHidesTheTooltip) {
    UITooltipParams& params = Target(540.0f, "Menu/Tabs/ComingSoon");
    _system->ShowTooltip(params.Params());
    Frame();
    ASSERT_TRUE(_view->IsShowingTooltip());
    // The press shares the target's x but not its height, 960 against 120, so it is no click on
    // the target.
    _input.Push({platform::InputEventKind::Down, 0, {540.0f, 960.0f}});
    Frame();
    EXPECT_FALSE(_view->IsShowingTooltip());
}

TEST_F(TooltipViewTest, AClickOnATooltipButtonShowsItsParamsTooltipForBothButtonKinds) {
    const bool byViewButton[] = {false, true};
    for (const bool viewButton : byViewButton) {
        SCOPED_TRACE(viewButton ? "UIShowTooltipByButton" : "UITooltipButtonListener");
        UITooltipParams& params = Target(540.0f, "Menu/Tabs/LockedByLevel");
        platform::GameObject& node = params.GetGameObject();
        auto& button = node.AddComponent<platform::Button>();
        // Both kinds are handled through the base reference, since UIShowTooltipByButton derives
        // from UITooltipButtonListener. AddComponent is followed by a Construct call by hand to
        // pass in the system.
        UITooltipButtonListener& listener = viewButton ? node.AddComponent<UIShowTooltipByButton>()
                                                       : node.AddComponent<UITooltipButtonListener>();
        listener.Construct(*_system);
        // Clears the bubble left by the previous pass, whose text is the same and would otherwise
        // satisfy the checks below without a click.
        _system->HideTooltip();

        ASSERT_TRUE(button.Click());
        Frame();

        UITooltipWidget* bubble = _view->CurrentTooltip();
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->Entities().front().Get()->DisplayedText(), "Unlocks at level 4");
    }
}

// The input holds a backslash, an r, a backslash and an n as separate characters; the result holds
// a carriage return and a line feed.
TEST(TooltipTexts, TheFourCharacterLineBreakBecomesARealOne) {
    EXPECT_EQ(UITooltipWidget::ReplaceNewLineSymbols("one\\r\\ntwo\\r\\nthree"), "one\r\ntwo\r\nthree");
    EXPECT_EQ(UITooltipWidget::ReplaceNewLineSymbols("plain"), "plain");
}

}  // namespace
}  // namespace Dravik::Tooltips
