/*
 * Presses the back key against the shell's popups and checks who receives each press: the newest
 * popup, the wrapper's listeners or nobody. An open popup has an entry in HideByBackButtonService
 * and holds a disable level on the library's back button, so EnabledBackButtonRaised stays silent
 * until the popups are gone. StrongDisable is a separate counter in the wrapper that stops a press
 * for popups and listeners alike. The later tests put the same parts to work with the loading and
 * info popups, the windows queue and the developer page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../MenuTestSupport.h"
#include "../MenuUiFixture.h"
#include "menu/shell/MenuDevTool.h"
#include "menu/shell/UIErrorPopup.h"
#include "menu/shell/UIHideByBackButton.h"
#include "menu/shell/UIInfoPopup.h"
#include "menu/shell/UIWindowCompletion.h"
#include "menu/shell/WindowsQueueController.h"
#include "support/LogCapture.h"
#include "support/RecordingDevToolGui.h"

namespace brevok::Menu {
namespace {

class BackButtonTest : public menu_tests::MenuUiFixture {
protected:
    void SetUp() override {
        _container.Start();
        _wrapper = &_container.Resolve<BackButtonWrapper>();
        _spawner = &_container.Resolve<IGamePopupDiSpawnService>();
        // Counts only the presses that arrive while the library's button is enabled. It starts
        // from zero in each test, as GoogleTest builds a new fixture object for every one.
        _wrapper->EnabledBackButtonRaised.Subscribe([this] { ++_enabledPresses; });
    }
    // Opening the same name twice gives two separate popups, which the stacking tests rely on.
    platform::Popup* Open(const char* name = UIErrorPopup::POPUP_NAME) {
        platform::Popup* popup = _spawner->ShowPopup(name, true);
        Seconds(0.5);
        return popup;
    }

    BackButtonWrapper* _wrapper = nullptr;
    IGamePopupDiSpawnService* _spawner = nullptr;
    int _enabledPresses = 0;
};

TEST_F(BackButtonTest, TwoPopupsCloseNewestFirst) {
    platform::Popup* first = Open();
    platform::Popup* second = Open();
    // OpenPopups lists the oldest popup first, so front() is the one underneath.
    ASSERT_EQ(OpenPopups(), (std::vector<platform::Popup*>{first, second}));

    Back();
    EXPECT_EQ(OpenPopups(), (std::vector<platform::Popup*>{first}));
    Seconds(0.5);
    Back();
    EXPECT_TRUE(OpenPopups().empty());
    Seconds(0.5);
    // With nothing open the stack is empty and a press does nothing; the disable levels came back.
    EXPECT_EQ(_container.Resolve<HideByBackButtonService>().Count(), 0u);
    EXPECT_EQ(_ui.BackButton().DisableLevel(), 0);
    Back();
    // Three presses were made, but the first two went to popups while the level was above zero.
    // Only the last one is counted.
    EXPECT_EQ(_enabledPresses, 1);
}

TEST_F(BackButtonTest, BackKeyCases) {
    struct Case {
        const char* name;
        bool block;       // the owner blocks the popup (SetDisableState)
        bool hideByBack;  // the popup's hideByBackButton flag
        bool strong;      // a tutorial holds the button
        bool closes;
    };
    const Case cases[] = {
        {"plain popup closes", false, true, false, true},
        {"blocked popup stays and keeps its place", true, true, false, false},
        {"popup that does not hide by back swallows the press", false, false, false, false},
        {"strongly disabled: the press reaches nobody", false, true, true, false},
    };
    // Two popups are opened and only the upper one is configured, so a press that falls through to
    // the lower one would be noticed.
    for (const Case& c : cases) {
        platform::Popup* below = Open();
        platform::Popup* popup = Open();
        auto* back = popup->GetGameObject().GetComponent<UIHideByBackButton>();
        back->SetDisableState(c.block);
        back->SetHideByBackButton(c.hideByBack);
        if (c.strong) {
            _wrapper->StrongDisable();
        }
        // Taken after the flags are set and just before the press, so a difference afterwards can
        // only come from the press.
        const std::size_t stacked = _container.Resolve<HideByBackButtonService>().Count();

        Back();
        const auto open = OpenPopups();
        EXPECT_EQ(open.size(), c.closes ? 1u : 2u) << c.name;
        EXPECT_EQ(open.front(), below) << c.name;  // the popup below is never closed by the same press
        if (!c.closes) {
            EXPECT_EQ(_container.Resolve<HideByBackButtonService>().Count(), stacked) << c.name;
        }

        // The strong level lives in the wrapper, which all cases share, so it is given back before
        // the popups are cleaned up.
        if (c.strong) {
            _wrapper->StrongEnable();
        }
        back->SetDisableState(false);
        back->SetHideByBackButton(true);
        for (platform::Popup* shown : OpenPopups()) {
            shown->Hide();
        }
        Seconds(0.5);
    }
    EXPECT_EQ(_enabledPresses, 0);  // every press came while a popup held the library's level
}

TEST_F(BackButtonTest, AStronglyDisabledBackKeyIsSwallowedAndTheCounterNeverGoesBelowZero) {
    testing_support::LogCapture log;
    int presses = 0;
    // Listens to the wrapper's other event as well; a strong disable must silence both.
    _wrapper->BackButtonRaised.Subscribe([&] { ++presses; });

    _wrapper->StrongDisable();
    Back();
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(_enabledPresses, 0);
    _wrapper->StrongEnable();
    Back();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(_enabledPresses, 1);

    // An unmatched enable is logged and changes nothing: the next disable still blocks.
    _wrapper->StrongEnable();
    // If the counter fell to -1 here, the next StrongDisable would only raise it to 0, the press
    // after it would get through and presses would reach 2 instead of staying at 1.
    EXPECT_EQ(_wrapper->StrongDisableCounter(), 0);
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_EQ(_ui.BackButton().DisableLevel(), 0);
    _wrapper->StrongDisable();
    Back();
    EXPECT_EQ(presses, 1);
    // Releases the level still held from the disable above, without a matching StrongEnable.
    _wrapper->ForceStrongEnable();
    EXPECT_FALSE(_wrapper->IsStrongDisabled());
}

TEST_F(BackButtonTest, TheLoadingPopupIgnoresTheBackKeyUntilItsCloseButtonHasAppeared) {
    platform::Popup* loading = _spawner->ShowPopup(UILoadingPopup::POPUP_NAME, true);
    ASSERT_NE(loading, nullptr);
    Seconds(0.5);
    Back();
    EXPECT_EQ(OpenPopups().size(), 1u);
    // Half a second after opening the press is ignored; now, two seconds after opening, the same
    // press closes the popup.
    Seconds(1.5);
    Back();
    EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(BackButtonTest, TheInfoPopupHidesAfterItsTimeOrOnATap) {
    auto& info = _container.Resolve<InfoPopupService>();
    platform::Task<void> timed = info.Show("hello", 2.0f, EInfoPopupStyleId::INFO);
    // With a time of 2 s the popup must still be up at 1.5 s and be done at 2.5 s, after the next
    // wait.
    Seconds(1.5);
    EXPECT_FALSE(timed.IsCompleted());
    ASSERT_EQ(OpenPopups().size(), 1u);
    EXPECT_EQ(OpenPopups()[0]->GetGameObject().GetComponent<UIInfoPopup>()->ShownText(), "hello");
    Seconds(1.0);
    EXPECT_TRUE(timed.IsCompleted());

    Seconds(0.5);
    // Ten seconds is far more than the test waits, so the completion can only come from the tap.
    platform::Task<void> tapped = info.Show("tap me", 10.0f, EInfoPopupStyleId::WARNING);
    Seconds(0.5);
    Tap({540.0f, 1920.0f - 260.0f - 120.0f});
    Frame();
    EXPECT_TRUE(tapped.IsCompleted());
}

// A menu window shown as the error popup; it completes however the popup goes away.
class PopupWindow final : public IOrderedShowWindow {
public:
    PopupWindow(std::string id, IGamePopupDiSpawnService& spawner) : _id(std::move(id)), _spawner(spawner) {}
    [[nodiscard]] const std::string& WindowOrderId() const override { return _id; }
    [[nodiscard]] bool BreakTheQueueOnShow() const override { return false; }
    [[nodiscard]] bool ShouldShowWindow(std::string_view) override { return true; }
    void RequestShowWindow(std::function<void()> completed, std::string_view) override {
        // Counts requests over all runs, so the first window reaches 2 once the queue runs again.
        ++shows;
        auto* popup = _spawner.SpawnPopup<UIErrorPopup>(UIErrorPopup::POPUP_NAME, true);
        popup->Show(IAPErrorType::Default);
        shown = platform::Ref<platform::Popup>(popup->GetGameObject().GetComponent<platform::Popup>());
        // The queue's callback is handed to the popup's watcher and is not called here, so the
        // queue waits for as long as the popup exists.
        UIWindowCompletion::Watch(*shown.Get(), std::move(completed));
    }
    platform::Ref<platform::Popup> shown;
    int shows = 0;

private:
    std::string _id;
    IGamePopupDiSpawnService& _spawner;
};

TEST_F(BackButtonTest, AQueueWindowHiddenByTheBackKeyOrDestroyedLetsTheQueueGoOn) {
    WindowsQueueController queue;
    PopupWindow first("first", *_spawner);
    PopupWindow second("second", *_spawner);
    queue.AddWindow(first, "menu_view");
    queue.AddWindow(second, "menu_view");

    platform::Task<bool> run = queue.RequestShow();
    Seconds(0.5);
    ASSERT_EQ(OpenPopups().size(), 1u);
    Back();  // closes the first window's popup
    Seconds(0.5);
    EXPECT_EQ(second.shows, 1);
    // Checked before the destroy below, which dereferences it.
    ASSERT_NE(second.shown.Get(), nullptr);
    // Something else destroys the second popup outright.
    platform::DestroyImmediate(second.shown.Get()->GetGameObject());
    // Destroying skips Hide, so the window's completion must come from the destruction itself. The
    // two frames let the queue resume and finish its task.
    Frame(2);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(menu_tests::ResultOf(run));
    EXPECT_FALSE(queue.IsShowing());

    platform::Task<bool> again = queue.RequestShow();
    Seconds(0.5);
    EXPECT_EQ(first.shows, 2);
    EXPECT_FALSE(again.IsCompleted());
    // One press for each window, with time in between so the second popup is open before its
    // press.
    Back();
    Seconds(0.5);
    Back();
    Seconds(0.5);
    EXPECT_TRUE(again.IsCompleted());
}

TEST_F(BackButtonTest, TheDeveloperPageOpensTheShellsPopupsTwoAtATimeAndBackClosesTheNewestFirst) {
    MenuDevTool page(nullptr, _container.Resolve<InfoPopupService>(), *_spawner, *_wrapper,
                     _container.Resolve<HideByBackButtonService>());
    testing_support::RecordingDevToolGui gui;
    // The recording GUI reports the named buttons as clicked while the page is drawn, so a single
    // DrawPage opens both popups.
    gui.clicks = {"ERROR", "LOADING"};
    page.DrawPage(gui);
    gui.clicks.clear();
    Seconds(2.0);  // the loading popup's close button has appeared
    const auto open = OpenPopups();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_NE(open[0]->GetGameObject().GetComponent<UIErrorPopup>(), nullptr);
    EXPECT_NE(open[1]->GetGameObject().GetComponent<UILoadingPopup>(), nullptr);

    gui.clicks = {"BACK"};
    page.DrawPage(gui);
    Frame();
    ASSERT_EQ(OpenPopups().size(), 1u);
    EXPECT_EQ(OpenPopups()[0], open[0]);
    Seconds(0.5);
    // clicks still holds "BACK", so drawing the page again presses it a second time.
    page.DrawPage(gui);
    Frame();
    EXPECT_TRUE(OpenPopups().empty());
}

}  // namespace
}  // namespace brevok::Menu
