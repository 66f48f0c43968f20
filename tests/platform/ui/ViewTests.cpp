/*
 * Shows and hides views on a manual clock and checks their state, alpha, placement and the order
 * of their events. MakeView prepares a view and subscribes the journal to it; the tests then call
 * Show or Hide, step time and compare. Tests that compare the journal clear it first, so it holds
 * just the changes under test. In the journal a state's name comes ahead of the event that belongs
 * to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"

namespace platform {
namespace {

// Turns states into text so that they share one journal with the event names and a failed
// comparison is readable. The switch has no default, which lets a compiler warn about a new state;
// the last return covers values outside the enum.
const char* StateName(VisibilityState state) {
    switch (state) {
        case VisibilityState::Visible:
            return "Visible";
        case VisibilityState::Hidden:
            return "Hidden";
        case VisibilityState::IsShowing:
            return "IsShowing";
        case VisibilityState::IsHiding:
            return "IsHiding";
    }
    return "?";
}

class ViewTest : public ui_tests::UiFixture {
protected:
    // The order matters: the object is made inactive and gets its components and id before it is
    // activated, and the animations are set after that so that Awake does not overwrite them.
    View& MakeView(std::string name, bool startHidden) {
        GameObject& object = _scene.CreateObject(name, &Root(), false);
        // Anchors at the corners and no extra size stretch the view over the whole 1080x1920
        // canvas. The slide test counts on that width.
        RectTransform::Of(object).SetAnchors({0, 0}, {1, 1});
        RectTransform::Of(object).SetSizeDelta({0, 0});
        object.AddComponent<Image>();
        View& view = object.AddComponent<View>();
        // The name can be moved from here because the object has already been created with it.
        view.SetId("MENU", std::move(name));
        object.SetActive(true);
        // After Awake, which sets the animations from the template fields.
        view.ShowAnimation().fade = true;
        view.ShowAnimation().duration = 0.5f;
        view.HideAnimation().fade = true;
        view.HideAnimation().duration = 0.25f;
        if (startHidden) {
            view.Hide(true);
        }
        // Subscribed after the optional hide, so the setup leaves no entries in the journal.
        Watch(view);
        return view;
    }

    void Watch(View& view) {
        view.ShowStarted.Subscribe([this] { _journal.push_back("ShowStarted"); });
        view.ShowFinished.Subscribe([this] { _journal.push_back("ShowFinished"); });
        view.HideStarted.Subscribe([this] { _journal.push_back("HideStarted"); });
        view.HideFinished.Subscribe([this] { _journal.push_back("HideFinished"); });
        view.VisibilityChanged.Subscribe(
            [this](VisibilityState state) { _journal.push_back(StateName(state)); });
    }

    void Seconds(double seconds) { _stepper.StepSeconds(seconds, 0.05); }

    std::vector<std::string> _journal;
};

TEST_F(ViewTest, ShowAndHideRaiseTheirEventsInOrderAsTheAnimationsPlay) {
    View& view = MakeView("MAIN", true);
    _journal.clear();

    view.Show();
    EXPECT_EQ(view.State(), VisibilityState::IsShowing);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    // The show takes 0.5 seconds: at 0.4 it is still running, at 0.6 it is over. The hide takes
    // 0.25, so 0.3 is enough for it.
    Seconds(0.4);
    EXPECT_EQ(view.State(), VisibilityState::IsShowing);
    Seconds(0.2);
    EXPECT_EQ(view.State(), VisibilityState::Visible);
    EXPECT_NEAR(view.GetComponent<CanvasGroup>()->Alpha(), 1.0f, 1e-4f);
    view.Hide();
    EXPECT_EQ(view.State(), VisibilityState::IsHiding);
    Seconds(0.3);

    EXPECT_EQ(view.State(), VisibilityState::Hidden);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    EXPECT_EQ(_journal, (std::vector<std::string>{"IsShowing", "ShowStarted", "Visible", "ShowFinished",
                                                  "IsHiding", "HideStarted", "Hidden", "HideFinished"}));
}

TEST_F(ViewTest, TheStartDelayHoldsTheShowBack) {
    View& view = MakeView("MAIN", true);
    view.ShowAnimation().startDelay = 1.0f;

    view.Show();
    // Delay and fade take 1.5 seconds together. At 0.9 the state is already IsShowing but alpha
    // has not moved; at 1.6 the view is visible.
    Seconds(0.9);
    EXPECT_NEAR(view.GetComponent<CanvasGroup>()->Alpha(), 0.0f, 1e-4f);
    EXPECT_TRUE(view.IsShowing());
    Seconds(0.7);

    EXPECT_TRUE(view.IsVisible());
}

TEST_F(ViewTest, InstantChangesFinishInsideTheCall) {
    View& view = MakeView("MAIN", false);
    _journal.clear();

    view.Hide(true);
    view.Show(true);

    EXPECT_TRUE(view.IsVisible());
    // No frame is stepped in this test, yet the full sequence of both changes is there.
    EXPECT_EQ(_journal, (std::vector<std::string>{"IsHiding", "HideStarted", "Hidden", "HideFinished",
                                                  "IsShowing", "ShowStarted", "Visible", "ShowFinished"}));
}

TEST_F(ViewTest, ShowingAVisibleViewDoesNothingAndAShowCutsAHideShort) {
    View& view = MakeView("MAIN", false);
    _journal.clear();

    view.Show();
    view.Hide();
    Seconds(0.1);
    // The hide is 0.1 seconds into its 0.25 when the show cuts it off, so neither Hidden nor
    // HideFinished is ever raised. The first Show, on a visible view, leaves no entry either.
    view.Show();
    Seconds(1.0);

    EXPECT_TRUE(view.IsVisible());
    EXPECT_EQ(_journal, (std::vector<std::string>{"IsHiding", "HideStarted", "IsShowing", "ShowStarted",
                                                  "Visible", "ShowFinished"}));
}

TEST_F(ViewTest, AnimationsRunWhileTheGameIsPaused) {
    View& view = MakeView("MAIN", true);
    // At time scale zero the scaled game time stands still, so the show can finish only if views
    // run on unscaled time.
    _stepper.Clock().SetTimeScale(0.0f);

    view.Show();
    Seconds(0.6);

    EXPECT_TRUE(view.IsVisible());
}

TEST_F(ViewTest, ViewsAreFoundByCategoryAndName) {
    View& main = MakeView("MAIN", false);
    View& shop = MakeView("SHOP", true);

    EXPECT_EQ(_ui.Views().Find("MENU", "MAIN"), &main);
    EXPECT_EQ(_ui.Views().Find("MENU", "SHOP"), &shop);
    EXPECT_EQ(_ui.Views().Find("MENU", "NONE"), nullptr);
    EXPECT_TRUE(_ui.Views().Show("MENU", "SHOP", true));
    EXPECT_TRUE(shop.IsVisible());
    // Destroying a view takes it out of the registry: Find then returns null and Hide reports
    // false.
    DestroyImmediate(main.GetGameObject());
    EXPECT_EQ(_ui.Views().Find("MENU", "MAIN"), nullptr);
    EXPECT_FALSE(_ui.Views().Hide("MENU", "MAIN"));
}

TEST_F(ViewTest, SlideAndScaleLeaveAndReturnToTheRestingPlace) {
    View& view = MakeView("MAIN", false);
    // No fade, but scaling and a slide to the left, over 0.2 seconds with no delay and linear.
    view.HideAnimation() = ViewAnimation{false, true, SlideDirection::Left, 0.2f, 0.0f, Ease::Linear};
    view.ShowAnimation() = view.HideAnimation();
    view.SetDeactivateWhenHidden(false);
    RectTransform& rect = RectTransform::Of(view.GetGameObject());

    view.Hide();
    Seconds(0.3);
    // Hidden, the view rests one canvas width to the left, at -1080 and 0.8 scale. Half of the
    // 0.2-second show brings it to -540, and the rest back to 0 and full scale.
    EXPECT_NEAR(rect.AnchoredPosition().x, -1080.0f, 1e-3f);
    EXPECT_NEAR(view.GetTransform().LocalScale().x, 0.8f, 1e-4f);
    view.Show();
    Seconds(0.1);
    EXPECT_NEAR(rect.AnchoredPosition().x, -540.0f, 1.0f);
    Seconds(0.2);

    EXPECT_NEAR(rect.AnchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(view.GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(ViewTest, ATemplateViewAnimatesAsWritten) {
    _ui.GetLocalization().LoadFolder(Assets::DefaultRoot() / "ui/test/localization");
    GameObject* object = _ui.Instantiate("ui/test/view_main", Root());
    ASSERT_NE(object, nullptr);
    View* view = _ui.Views().Find("MENU", "MAIN");
    ASSERT_NE(view, nullptr);
    // Hidden at once first, since Show does nothing on a view that is already visible.
    view->Hide(true);

    view->Show();
    // One frame of 0.05 seconds catches the fade part way; the 0.25 seconds in all are enough to
    // finish it.
    Seconds(0.05);
    const float midway = view->GetComponent<CanvasGroup>()->Alpha();
    Seconds(0.2);

    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(view->ShowAnimation().ease, Ease::OutBack);
    EXPECT_NEAR(view->HideAnimation().duration, 0.1f, 1e-6f);
}

}  // namespace
}  // namespace platform
