// The menu's UI kit in the composed game: the bottom bar's tabs are found on screen (also from a
// service, with a tab's world position and its awaited punch), the library's
// own tutorial starter is bound and answers at once, a tap on the level badge shows its tooltip and
// the next tap anywhere hides it, Space on a keyboard presses play with the button's feedback, and
// the skip-currency intro brings its token and text in by its orchestration list.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "battle/state/GameplayStateController.h"
#include "composition/harness/ComposedGame.h"
#include "composition/harness/FingerScenarioTest.h"
#include "composition/harness/HumanFinger.h"
#include "menu/bottom_menu/BottomMenuTabPositionProvider.h"
#include "menu/bottom_menu/UIBottomMenuTabView.h"
#include "menu/tutorials/SimpleTutorialStarter.h"
#include "menu/tutorials/TutorialSystem.h"
#include "menu/ui_kit/TooltipSystem.h"
#include "menu/ui_kit/UITooltipView.h"
#include "menu/ui_kit/UITooltipWidget.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keys.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/View.h"

namespace project::harness {
namespace {

// At this frame length, a wait of half a second in these tests is about 30 frames.
constexpr double FrameSeconds = 1.0 / 60.0;

class MenuUiKitScenarioTest : public FingerScenarioTest {
protected:
    // From level 3 on the menu shows its bottom bar; the skip-currency intro comes from level 7.
    void Boot(int level) {
        Start(ComposedGame::Settings{3, FrameSeconds, level, {}});
        // The order is fixed: the GDPR window is accepted first, and the consent form is tapped
        // after it. A path that never shows up is named in the failure.
        for (const char* path :
             {"GdprCanvas/GDPRWindow/panel/accept", "ConsentFormCanvas/ConsentForm/panel/accept_all"}) {
            ASSERT_TRUE(TapWhenShown(path)) << path;
        }
    }
    void ToMenu() {
        // Level 4 lies between the two thresholds above: the bottom bar is there from level 3,
        // while the intro popup of level 7 can't get in the way of a tap.
        Boot(4);
        ASSERT_TRUE(StepUntil([this] { return Ready("MenuCanvas/MainMenu/play"); }, 60.0));
    }
};

TEST_F(MenuUiKitScenarioTest, TheBarsTabsAreFoundAndTheLibrarysStarterAnswersAtOnce) {
    ToMenu();
    using brevok::BottomMenu::ENavigationMenuTab;
    platform::GameObject* bar = _game->Finder().FindObject("MenuCanvas/BottomMenu");
    ASSERT_NE(bar, nullptr);
    auto* tabs = bar->GetComponent<brevok::BottomMenu::BottomMenuTabPositionProvider>();
    ASSERT_NE(tabs, nullptr);
    platform::GameObject* albums = _game->Finder().FindObject("MenuCanvas/BottomMenu/bar/tabs/albums");
    ASSERT_NE(albums, nullptr);
    // Compares pointers, so the provider must return the very component sitting on the albums
    // node. The store check below compares addresses for the same reason.
    EXPECT_EQ(tabs->GetTab(ENavigationMenuTab::ALBUMS),
              albums->GetComponent<brevok::BottomMenu::UIBottomMenuTabView>());
    EXPECT_EQ(
        &tabs->GetTabRectTransform(ENavigationMenuTab::STORE),
        &platform::RectTransform::Of(*_game->Finder().FindObject("MenuCanvas/BottomMenu/bar/tabs/store")));
    platform::GameObject* pvp = _game->Finder().FindObject("MenuCanvas/BottomMenu/bar/tabs/pvp");
    ASSERT_NE(pvp, nullptr);
    EXPECT_EQ(tabs->GetTab(ENavigationMenuTab::PVP), pvp->GetComponent<brevok::BottomMenu::UIBottomMenuTabView>());

    // The shipped config leaves it disabled: it reports back and starts nothing.
    auto& starter = _game->Container().Resolve<Dravik::Tutorials::SimpleTutorialStarter>();
    // A counter and not a flag, so a callback fired twice would fail too. It is read with no step
    // in between, which proves that the answer comes inside TryStart.
    int reported = 0;
    starter.TryStart([&reported] { ++reported; });
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(_game->Container().Resolve<Dravik::Tutorials::TutorialSystem>().IsTutorialActive());
}

TEST_F(MenuUiKitScenarioTest, ServicesFindTheBarAndATabsWorldPositionAndAwaitItsPunch) {
    ToMenu();
    using brevok::BottomMenu::ENavigationMenuTab;
    auto& ui = _game->Container().Resolve<platform::UiSystem>();
    const brevok::BottomMenu::BottomMenuTabPositionProvider* tabs =
        brevok::BottomMenu::BottomMenuTabPositionProvider::Find(ui);
    ASSERT_NE(tabs, nullptr);

    // Starts at a value other than the expected centre, so a call that returned true without
    // writing the position would be noticed.
    glm::vec2 position{-1.0f};
    ASSERT_TRUE(tabs->TryGetTabWorldPosition(ENavigationMenuTab::STORE, position));
    EXPECT_EQ(position,
              platform::RectTransform::Of(*_game->Finder().FindObject("MenuCanvas/BottomMenu/bar/tabs/store"))
                  .WorldRect()
                  .Center());
    glm::vec2 untouched{7.0f};
    // NONE has no tab: the call returns false and must leave the caller's variable as it was,
    // which the value 7 makes visible.
    EXPECT_FALSE(tabs->TryGetTabWorldPosition(ENavigationMenuTab::NONE, untouched));
    EXPECT_EQ(untouched, glm::vec2(7.0f));

    // The punch runs on the tweens passed in, which move on as the game steps, so the task is
    // still open right after the call and completes during the wait below.
    platform::Task<void> punch = tabs->PlayTabPunchAnimationAsync(ENavigationMenuTab::STORE, ui.Tweens());
    EXPECT_FALSE(punch.IsCompleted()) << "the punch takes a while";
    ASSERT_TRUE(StepUntil([&punch] { return punch.IsCompleted(); }, 2.0));
    // With no tab to animate, the task comes back already completed, so a caller that awaits it
    // carries on at once.
    EXPECT_TRUE(tabs->PlayTabPunchAnimationAsync(ENavigationMenuTab::NONE, ui.Tweens()).IsCompleted());
}

TEST_F(MenuUiKitScenarioTest, ATapOnTheLevelBadgeShowsItsTooltipAndTheNextTapAnywhereHidesIt) {
    ToMenu();
    auto& tooltips = _game->Container().Resolve<Dravik::Tooltips::TooltipSystem>();
    ASSERT_TRUE(TapWhenShown("MenuCanvas/MainMenu/level"));
    ASSERT_TRUE(StepUntil([&tooltips] { return tooltips.IsShowingTooltip(); }, 0.5));
    auto* view = dynamic_cast<Dravik::Tooltips::UITooltipView*>(tooltips.View());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->CurrentTooltip(), nullptr);
    EXPECT_EQ(view->CurrentTooltip()->Entities().front().Get()->DisplayedText(),
              "Win a battle to reach the next level");

    // On the title, where no button is.
    const glm::vec2 title = _game->Finder().Find("MenuCanvas/MainMenu/title").screenPosition;
    // Only the press is sent here, and the release follows after the check. The tooltip therefore
    // has to hide on the press itself, not on a finished tap.
    _game->Input().Push({platform::InputEventKind::Down, 0, title});
    _game->Step();
    _game->Step();
    EXPECT_FALSE(tooltips.IsShowingTooltip());
    // Lifts the finger again so that the test doesn't end with a press still held.
    _game->Input().Push({platform::InputEventKind::Up, 0, title});
    _game->Step();
}

TEST_F(MenuUiKitScenarioTest, SpaceOnAKeyboardPressesPlayAndTheButtonPulses) {
    ToMenu();
    platform::GameObject* play = _game->Finder().FindObject("MenuCanvas/MainMenu/play");
    ASSERT_NE(play, nullptr);
    // A key event carries its key in the last field; the position is left empty because it has no
    // place on screen. The lookup result is dereferenced unchecked, so the name has to be a known
    // one.
    _game->Input().Push({platform::InputEventKind::Key, 0, {}, *platform::KeyFromName("space")});
    _game->Step();
    _game->Step();
    _game->Step();
    // The scale is read after just three frames, while the pulse is still under way; a pulse
    // returns to full size, so a later look could miss it.
    EXPECT_LT(play->GetTransform().LocalScale().x, 1.0f) << "the click's pulse";

    auto& state = _game->Container().Resolve<brevok::Gameplays::GameplayStateController>();
    EXPECT_TRUE(StepUntil([&state] { return state.IsGameStarted(); }, 30.0));
}

TEST_F(MenuUiKitScenarioTest, TheSkipitsIntroBringsItsTokenAndTextInAfterItHasShown) {
    // Calls Boot and not ToMenu, because at this level the test waits for the intro popup and not
    // for the play button.
    Boot(7);
    const char* path = "MenuCanvas/Popups/SkipitsIntroPopup";
    // Looks the popup up afresh on each call, since it may not exist during the first frames. A
    // missing popup gives null, which the wait below treats as "not yet".
    const auto view = [this, path]() -> platform::View* {
        platform::GameObject* popup = _game->Finder().FindObject(path);
        return popup != nullptr ? popup->GetComponent<platform::View>() : nullptr;
    };
    // Stops at the first frame in which the popup is no longer hidden, which comes before it is
    // fully visible. The icon's start scale has to be read at this point, before another step can
    // move it.
    ASSERT_TRUE(StepUntil([&view] { return view() != nullptr && !view()->IsHidden(); }, 60.0));
    platform::GameObject& popup = view()->GetGameObject();
    platform::GameObject& icon = *popup.Find("panel/icon");
    auto& text = *popup.Find("panel/text")->GetComponent<platform::CanvasGroup>();
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 0.6f) << "the start value, set as the show starts";

    // The show is over only now, and the text is still transparent, so its fade belongs to the
    // orchestration after the show and not to the show itself.
    ASSERT_TRUE(StepUntil([&view] { return view()->IsVisible(); }, 2.0));
    EXPECT_FLOAT_EQ(text.Alpha(), 0.0f) << "the text waits for its entry's delay";
    // The condition is never true, so this is a plain wait of half a second, and its false result
    // is ignored on purpose. By then both entries must have reached their end values.
    StepUntil([] { return false; }, 0.5);
    EXPECT_NEAR(icon.GetTransform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(text.Alpha(), 1.0f, 1e-3f);
}

}  // namespace
}  // namespace project::harness
