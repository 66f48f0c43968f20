// The countdown's banners and the battle screen's leave elements on a headless UI with a manual
// clock: a banner's start behaviour, its animated and instant shows and hides (also asked before its
// object woke), and the leave elements against the "ui" level threshold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/levels/IUILevelsRemoteConfigs.h"
#include "battle/levels/LevelsConfigsProvider.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/ui/BattleUiComponents.h"
#include "platform/assets/Assets.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Ui.h"
#include "support/FrameStepper.h"
#include "support/HeadlessUi.h"

namespace brevok::Gameplays {
namespace {

// Builds inactive objects from JSON templates, wakes them by hand and steps frames to see what the
// widgets do with their views. Registering the battle components in the constructor has to come
// first, since the templates name them by type. Objects hang under the canvas and go away with it
// when a test ends, so the references handed out stay valid for the whole test unless the test
// destroys them.
class CountdownWidgetsTest : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    CountdownWidgetsTest() : HeadlessUi("ui") {
        RegisterBattleUiComponents(_registry, _injectors);
    }
    ~CountdownWidgetsTest() override { platform::DestroyImmediate(_canvas.GetGameObject()); }


    // An inactive object of a template under the canvas.
    platform::GameObject& Make(const std::string& json) {
        auto source = platform::Template::Parse(json, "test");
        platform::GameObject* object = _templates.Instantiate(*source, _scene, &_canvas.GetGameObject());
        EXPECT_NE(object, nullptr);
        return *object;
    }

    // A banner, not woken yet: its container view (0.25 s fade in and out) and the widget.
    UIGoCountdownWidget& Banner(const std::string& startBehaviour) {
        platform::GameObject& object = Make(R"({"name": "banner", "active": false, "components": [
            {"type": "View", "fields": {"showEffects": "fade", "showDuration": 0.25, "hideEffects": "fade", "hideDuration": 0.25}},
            {"type": "UIGoCountdownWidget", "fields": {"startBehaviour": ")" +
                                            startBehaviour + R"("}}]})");
        return *object.GetComponent<UIGoCountdownWidget>();
    }

    platform::Templates _templates{_registry};
};

TEST_F(CountdownWidgetsTest, ABannerStartsActiveExactlyWhenItsStartBehaviourLeavesItVisible) {
    struct Case {
        const char* startBehaviour;
        bool active;
        bool visibleOnceSettled;
    };
    for (const Case& c :
         {Case{"disabled", true, true}, Case{"instantShow", true, true}, Case{"animatedShow", true, true},
          Case{"instantHide", false, false}, Case{"animatedHide", false, false}}) {
        UIGoCountdownWidget& widget = Banner(c.startBehaviour);
        // Asked before the object has woken, so the answer has to come from the start behaviour
        // alone, not from the view.
        EXPECT_EQ(widget.IsActive(), c.active) << c.startBehaviour;
        widget.GetGameObject().SetActive(true);
        // Thirty frames let the 0.25 s fade of the animated behaviours finish, so the view is
        // checked at rest.
        Frame(30);
        EXPECT_EQ(widget.GetComponent<platform::View>()->IsVisible(), c.visibleOnceSettled)
            << c.startBehaviour;
        // Waking and playing the start behaviour must not change the answer given before.
        EXPECT_EQ(widget.IsActive(), c.active) << c.startBehaviour;
    }
}

TEST_F(CountdownWidgetsTest, ShowAndHideAreAnimatedOrInstantAsAsked) {
    UIGoCountdownWidget& widget = Banner("instantHide");
    widget.GetGameObject().SetActive(true);
    platform::View& view = *widget.GetComponent<platform::View>();
    // Confirms the starting point, so the show below is a real change of state.
    ASSERT_TRUE(view.IsHidden());

    widget.Show(true);
    // IsActive follows the request at once, while the view is still fading; the two agree only
    // after the frames below.
    EXPECT_TRUE(widget.IsActive());
    EXPECT_TRUE(view.IsShowing()) << "an animated show plays over time";
    Frame(30);
    EXPECT_TRUE(view.IsVisible());

    widget.Hide(true);
    EXPECT_FALSE(widget.IsActive());
    EXPECT_TRUE(view.IsHiding());
    Frame(30);
    EXPECT_TRUE(view.IsHidden());

    widget.Show(false);
    // No frame runs between the instant calls and their checks, so any leftover animation would
    // fail them.
    EXPECT_TRUE(view.IsVisible()) << "an instant show is done inside the call";
    widget.Hide(false);
    EXPECT_TRUE(view.IsHidden());
    // A finished hide also switches the banner's own object off, not just its view.
    EXPECT_FALSE(widget.GetGameObject().ActiveSelf());
}

TEST_F(CountdownWidgetsTest, CallsBeforeTheBannerWokeArePlayedWhenItWakes) {
    // As in the countdown template: the screen is built, its view refreshes the banners, and the
    // banners wake only when the screen is first shown.
    UIGoCountdownWidget& shown = Banner("instantHide");
    UIGoCountdownWidget& hidden = Banner("disabled");
    // Each call goes against the start behaviour: the banner that would start hidden is shown, and
    // the one that would start visible is hidden. The result after waking therefore shows that the
    // earlier call wins.
    shown.Show(true);
    hidden.Hide(false);
    EXPECT_TRUE(shown.IsActive());
    EXPECT_FALSE(hidden.IsActive());

    shown.GetGameObject().SetActive(true);
    hidden.GetGameObject().SetActive(true);
    Frame(30);
    EXPECT_TRUE(shown.GetComponent<platform::View>()->IsVisible());
    EXPECT_TRUE(hidden.GetComponent<platform::View>()->IsHidden());
}

// Supplies the level thresholds without any remote config. Only the leave threshold can be
// changed; it is a plain field read on each call, so a test can alter it after the provider has
// been built.
class FakeUiLevels final : public IUILevelsRemoteConfigs {
public:
    [[nodiscard]] int ShowGameLeaveButtonFromLevel() const override { return LeaveFrom; }
    [[nodiscard]] int ShowGameCountdownFromLevel() const override { return 0; }
    [[nodiscard]] float LevelWinShowContinueDelay() const override { return 0.0f; }
    [[nodiscard]] float LevelWinSimpleShowContinueDelay() const override { return 0.0f; }
    int LeaveFrom = 3;
};

TEST_F(CountdownWidgetsTest, TheLeaveElementsShowFromTheirLevelOnEveryEnable) {
    platform::InMemorySettingsStore store;
    FakeUiLevels ui;
    // The provider is given the address of the fake, which is declared before it and so outlives
    // it.
    LevelsConfigsProvider configs(nullptr, &ui);

    platform::GameObject& screen = Make(R"({"name": "BattleScreen", "active": false, "components": [
        {"type": "UIGameElementsVisibilitySwitcher", "fields": {"leaveGameElements": ["leave", "pause"]}}],
        "children": [{"name": "leave"}, {"name": "pause"}, {"name": "title"}]})");
    UIGameElementsVisibilitySwitcher& switcher = *screen.GetComponent<UIGameElementsVisibilitySwitcher>();
    platform::GameObject& leave = *screen.Find("leave");
    platform::GameObject& pause = *screen.Find("pause");

    struct Case {
        int level;
        bool shown;
    };
    // The last case drops from level 4 back to 2, which shows that the elements are also hidden
    // again and not just revealed once.
    for (const Case& c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{4, true}, Case{2, false}}) {
        store.SetInt("absolute-level-num", c.level);
        // Created after the level has been stored and anew for each case, so the switcher works
        // with the current level.
        GameplayDataController data(store);
        // The new data has to be handed over before the screen is enabled, because the elements
        // are switched at that moment.
        switcher.Construct(data, configs);
        screen.SetActive(true);
        EXPECT_EQ(leave.ActiveSelf(), c.shown) << "level " << c.level;
        EXPECT_EQ(pause.ActiveSelf(), c.shown) << "level " << c.level;
        EXPECT_TRUE(screen.Find("title")->ActiveSelf()) << "only the leave elements switch";
        // Turning the screen off makes the next SetActive(true) a real enable; on a screen already
        // active it would change nothing.
        screen.SetActive(false);
    }

    // Without a threshold the elements always show.
    ui.LeaveFrom = 0;
    // Level 1 was hidden under the threshold of 3, so seeing the element now is due to the
    // threshold of 0.
    store.SetInt("absolute-level-num", 1);
    GameplayDataController data(store);
    switcher.Construct(data, configs);
    screen.SetActive(true);
    EXPECT_TRUE(leave.ActiveSelf());
    screen.SetActive(false);
}

}  // namespace
}  // namespace brevok::Gameplays
