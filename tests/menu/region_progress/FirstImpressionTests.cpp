// First-impression menu elements over the settings store: an element animates into place the first
// time the "new_menu_elements" window runs and never again on this device, an inactive one waits
// for its next enable, and the stage difficulty label follows the current stage.
#include <gtest/gtest.h>

#include <string>

#include "../MenuUiFixture.h"
#include "menu/region_progress/UIFirstImpressionMenuElement.h"
#include "menu/region_progress/UIFirstImpressionsMenuWindowQueue.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"

namespace brevok::UIKit {
namespace {

// The window finds its container by the name "group" and the container its element by
// "pvp_button", so these strings must match the child names. The element waits 0.2 s and animates
// for 0.5 s, so it ends 0.7 s after the window runs; the times stepped in the tests are chosen
// against that.
constexpr const char* MenuPart = R"({
  "name": "menu_part",
  "components": [
    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"type": "UIFirstImpressionsMenuWindowQueue", "fields": {"containers": ["group"]}}
  ],
  "children": [
    {"name": "group", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [400, 400]}},
      {"type": "UIFirstImpressionMenuContainer", "fields": {"elements": ["pvp_button"]}}
    ], "children": [
      {"name": "pvp_button", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
        {"type": "CanvasGroup"},
        {"type": "UIFirstImpressionMenuElement", "fields": {
          "initialPosition": [0, -300], "initialScale": [0, 0], "initialOpacity": 0,
          "targetPosition": [0, 50], "targetScale": [1, 1], "targetOpacity": 1,
          "animationDelay": 0.2, "animationTime": 0.5, "animationCurve": "OutBack"}}
      ]}
    ]}
  ]
})";

// The settings store belongs to the base fixture and outlives each menu part. Building a new part
// over it therefore acts as a restart on the same device, and only what was stored carries over.
class FirstImpressionTest : public menu_tests::MenuUiFixture {
protected:
    void SetUp() override {
        _container.Start();
        _template = platform::Template::Parse(MenuPart, "test/menu_part");
        ASSERT_NE(_template, nullptr);
    }

    // One start of the menu: a fresh instance of the part over the same settings store.
    platform::GameObject& StartMenu() {
        // The old part goes at once, before the new one is built, so two elements with the same
        // settings key never exist together. The first call has nothing to destroy.
        if (_part != nullptr) {
            platform::DestroyImmediate(*_part);
        }
        platform::Templates templates(_registry);
        // Components get their services through the callback, which injects them from the
        // fixture's container.
        _part = templates.Instantiate(
            *_template, _scene, &_canvas.GetGameObject(),
            [this](platform::Component& component) { _injectors.Inject(component, _container); });
        Frame(2);
        return *_part;
    }
    UIFirstImpressionMenuElement& Element() {
        // Looked up on each call because StartMenu replaces the part, which leaves earlier
        // references dangling. The lookup must also reach the button while it is inactive, as two
        // tests rely on.
        return *_part->Find("group/pvp_button")->GetComponent<UIFirstImpressionMenuElement>();
    }
    UIFirstImpressionsMenuWindowQueue& Window() {
        return *_part->GetComponent<UIFirstImpressionsMenuWindowQueue>();
    }
    glm::vec2 Position() { return platform::RectTransform::Of(Element().GetGameObject()).AnchoredPosition(); }
    float Opacity() { return Element().GetGameObject().GetComponent<platform::CanvasGroup>()->Alpha(); }
    void RunWindow() {
        ASSERT_TRUE(Window().ShouldShowWindow("menu"));
        // A counter, not a flag, so that a second completion would fail too. No frame runs before
        // the check: the window reports back inside the request and does not wait for the
        // animation.
        int completed = 0;
        Window().RequestShowWindow([&] { ++completed; }, "menu");
        EXPECT_EQ(completed, 1) << "the window completes at once";
    }

    std::shared_ptr<const platform::Template> _template;
    // Not owned: the part hangs under the canvas and goes with it at teardown unless StartMenu has
    // replaced it first.
    platform::GameObject* _part = nullptr;
};

TEST_F(FirstImpressionTest, AnElementAnimatesOnceAcrossTwoStarts) {
    StartMenu();
    EXPECT_TRUE(Element().IsFirstImpression());
    EXPECT_TRUE(Element().ShouldBeShown());
    EXPECT_EQ(Position(), glm::vec2(0.0f, -300.0f)) << "it waits in its initial state";
    EXPECT_FLOAT_EQ(Opacity(), 0.0f);
    EXPECT_EQ(Element().GetPrefsKey(), "_brevok.UIFirstImpressionMenuElement.pvp_button");

    RunWindow();
    EXPECT_TRUE(Element().IsAnimating());
    // The mark is written at the start, so a menu closed halfway through would not play the
    // animation again.
    EXPECT_EQ(_store.GetInt(Element().GetPrefsKey(), 0), 1) << "marked when the animation starts";
    // 0.45 s is past the 0.2 s delay and before the end at 0.7 s, so the element is caught on its
    // way.
    Seconds(0.45);
    EXPECT_GT(Position().y, -300.0f);
    EXPECT_LT(Position().y, 50.0f);
    // Now 0.85 s in total, past the end at 0.7 s, so the target values must hold exactly.
    Seconds(0.4);
    EXPECT_FALSE(Element().IsAnimating());
    EXPECT_EQ(Position(), glm::vec2(0.0f, 50.0f));
    EXPECT_FLOAT_EQ(Opacity(), 1.0f);

    // The stored mark makes this start begin in the target state, with no frame spent at the
    // initial position or opacity 0.
    StartMenu();
    EXPECT_FALSE(Element().IsFirstImpression());
    EXPECT_FALSE(Element().ShouldBeShown());
    EXPECT_EQ(Position(), glm::vec2(0.0f, 50.0f)) << "the second start shows it in place";
    RunWindow();
    EXPECT_FALSE(Element().IsAnimating()) << "the window still runs, but nothing animates";
}

TEST_F(FirstImpressionTest, AnInactiveElementWaitsForItsNextEnable) {
    StartMenu();
    Element().GetGameObject().SetActive(false);

    RunWindow();
    // Running the window did not use up the impression: without a stored key the element still
    // counts as never shown.
    EXPECT_FALSE(_store.HasKey(Element().GetPrefsKey()));

    // Enabling starts the animation by itself, within this call and without another window run,
    // and stores the mark at that moment.
    Element().GetGameObject().SetActive(true);
    EXPECT_TRUE(Element().IsAnimating());
    EXPECT_EQ(_store.GetInt(Element().GetPrefsKey(), 0), 1);
}

TEST_F(FirstImpressionTest, AnElementDisabledMidAnimationEndsInItsTargetState) {
    StartMenu();
    RunWindow();
    // 0.3 s is 0.1 s into the movement, after the 0.2 s delay.
    Seconds(0.3);

    Element().GetGameObject().SetActive(false);

    // Disabling ends the animation by jumping to the target. The mark is already stored and
    // nothing would play again, so an element left halfway would stay misplaced and partly
    // transparent.
    EXPECT_FALSE(Element().IsAnimating());
    EXPECT_EQ(Position(), glm::vec2(0.0f, 50.0f));
    EXPECT_FLOAT_EQ(Opacity(), 1.0f);
}

}  // namespace
}  // namespace brevok::UIKit
