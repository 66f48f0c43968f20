// The UI kit's small widgets from templates: the fill bar's limits and gradient, the pop-in run twice,
// the marquee's pass, the count-up's truncation, the secondary button's show state and the country
// preview's tint.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../MenuUiFixture.h"
#include "menu/ui_kit/TextDigitUIElementAnimation.h"
#include "menu/ui_kit/UIBaseSecondaryButton.h"
#include "menu/ui_kit/UIContainerAnimation.h"
#include "menu/ui_kit/UICountryPreviewer.h"
#include "menu/ui_kit/UICustomFillBar.h"
#include "menu/ui_kit/UIScrollTextAnimWidget.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace brevok::UIKit {
namespace {

// A secondary button of a feature, as the quests' or the daily features' buttons derive from the base.
class FeatureSecondaryButton final : public UIBaseSecondaryButton {
public:
    // RegisterFields comes from the base and adds the fields shared by secondary buttons, which is
    // how a template can set showHideCanvasGroup on a type that declares no field itself.
    static void Register(platform::ComponentRegistry& registry) {
        auto registration = registry.Register<FeatureSecondaryButton>("FeatureSecondaryButton");
        RegisterFields(registration);
    }
};

class UIKitWidgetsTest : public menu_tests::MenuUiFixture {
protected:
    // The button type has to be in the registry before a template naming it is instantiated, so it
    // is registered ahead of any Make call.
    void SetUp() override {
        FeatureSecondaryButton::Register(_registry);
        _container.Start();
    }

    // Builds a widget from template JSON under the canvas, injecting its components from the
    // test's container as they are made. The check on the parse is an EXPECT because gtest's
    // ASSERT macros return without a value and don't compile in a function that returns a
    // reference.
    platform::GameObject& Make(const std::string& json) {
        auto parsed = platform::Template::Parse(json, "test/widget");
        EXPECT_NE(parsed, nullptr);
        platform::Templates templates(_registry);
        platform::GameObject* made = templates.Instantiate(
            *parsed, _scene, &_canvas.GetGameObject(),
            [this](platform::Component& component) { _injectors.Inject(component, _container); });
        // The new object lives through one frame before the caller sees it, so a test starts from
        // a widget that has already been stepped once, not from a raw one.
        Frame();
        return *made;
    }
};

TEST_F(UIKitWidgetsTest, TheFillBarSlidesItsImageWithinItsLimitsAndTintsByTheRawValue) {
    platform::GameObject& bar = Make(R"({"name": "bar", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [500, 40]}},
        {"type": "UICustomFillBar", "fields": {"fillBar": "fill", "useGradient": true, "gradientStart": "#00FF00FF",
                                               "gradientEnd": "#FF0000FF", "fillingLimit": [0.1, 1]}}],
      "children": [{"name": "fill", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Image"}]}]})");
    auto* fill = bar.GetComponent<UICustomFillBar>();
    platform::GameObject& image = *bar.Find("fill");
    struct Case {
        float value;
        float x;
        platform::Color color;
    };
    // The bar is 500 wide and its image moves left by the unfilled part: 0.5 gives -250. A value
    // of 0 is raised to the lower limit 0.1, so the image stops at -0.9 x 500 = -450, and 1.5 is
    // held at 1. The tint runs from the end colour at 0 to the start colour at 1, with 127.5
    // rounded to 128. It skips the lower limit: tinting by 0.1 would leave some green in the third
    // row.
    const Case cases[] = {
        {1.0f, 0.0f, {0, 255, 0, 255}},
        {0.5f, -250.0f, {128, 128, 0, 255}},
        {0.0f, -450.0f, {255, 0, 0, 255}},  // a 10 % sliver, coloured as empty
        {1.5f, 0.0f, {0, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        fill->Fill(c.value);
        EXPECT_NEAR(platform::RectTransform::Of(image).AnchoredPosition().x, c.x, 0.01f) << c.value;
        EXPECT_EQ(image.GetComponent<platform::Image>()->GetColor(), c.color) << c.value;
    }
}

// A run lasts 0.1 s of delay plus 0.4 s of growth. The second starts at 0.3 s and ends at 0.8 s,
// so at 0.6 s the first run's own end has passed and still no callback may have fired. By 0.9 s
// both have, which shows that a restart keeps the earlier callback and doesn't drop it or call it
// early.
TEST_F(UIKitWidgetsTest, APopInRunTwiceRestartsFromZeroAndCallsBothCompletionsInOrder) {
    platform::GameObject& node = Make(R"({"name": "box", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
        {"type": "UIContainerAnimation", "fields": {"showAnimationDuration": 0.4, "showAnimationDelay": 0.1,
                                                    "showAnimationEase": "Linear", "ignoreTimeScale": true}}]})");
    auto* animation = node.GetComponent<UIContainerAnimation>();
    EXPECT_EQ(node.GetTransform().LocalScale(), glm::vec2(0.0f)) << "it waits at zero scale";
    std::vector<int> completed;
    // Stops scaled time for the whole test; the animation advances only because its template sets
    // ignoreTimeScale.
    _stepper.Clock().SetTimeScale(0.0f);

    animation->Run([&] { completed.push_back(1); });
    Seconds(0.3);
    // At 0.3 s the delay is over and half of the growth is done, so the restart below has a
    // visible scale to reset.
    EXPECT_GT(node.GetTransform().LocalScale().x, 0.0f);
    animation->Run([&] { completed.push_back(2); });
    EXPECT_EQ(node.GetTransform().LocalScale(), glm::vec2(0.0f)) << "the second run starts over";
    Seconds(0.3);
    EXPECT_TRUE(completed.empty());
    Seconds(0.3);

    EXPECT_EQ(completed, (std::vector<int>{1, 2}));
    EXPECT_EQ(node.GetTransform().LocalScale(), glm::vec2(1.0f));
}

TEST_F(UIKitWidgetsTest, AMarqueePassCrossesTheContainerAndPausesWithinItsBounds) {
    platform::GameObject& node = Make(R"({"name": "marquee", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [200, 50]}},
        {"type": "RectMask"},
        {"type": "UIScrollTextAnimWidget", "fields": {"text": "label", "container": ""}}],
      "children": [{"name": "label", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [300, 50]}},
                                                     {"type": "Text", "fields": {"text": "scrolling news"}}]}]})");
    auto* marquee = node.GetComponent<UIScrollTextAnimWidget>();
    struct Case {
        float text, container, distance, duration, pause;
    };
    // The distance is half the sum of both widths, the offset at which a centred text has just
    // left the container: (300 + 200) / 2 = 250. The pass covers that on both sides, 500 units at
    // 120 a second. The pause is 0.3 of the duration, held between 0.4 and 4 s: the short text
    // would get 0.075 s and gets 0.4, the long one would get 13 s and gets 4.
    const Case cases[] = {
        {300.0f, 200.0f, 250.0f, 500.0f / 120.0f, 0.3f * 500.0f / 120.0f},
        {10.0f, 20.0f, 15.0f, 0.25f, 0.4f},
        {5000.0f, 200.0f, 2600.0f, 5200.0f / 120.0f, 4.0f},
    };
    for (const Case& c : cases) {
        const UIScrollTextAnimWidget::Pass pass = marquee->PassFor(c.text, c.container);
        EXPECT_FLOAT_EQ(pass.Distance, c.distance);
        EXPECT_FLOAT_EQ(pass.Duration, c.duration);
        EXPECT_FLOAT_EQ(pass.Pause, c.pause);
    }
    const float start = platform::RectTransform::Of(*node.Find("label")).AnchoredPosition().x;
    // The 200 wide container alone takes 200 / 120, about 1.67 s, to cross, so half a second stays
    // within one pass and the label can't have jumped back to its starting side.
    Seconds(0.5);
    EXPECT_LT(platform::RectTransform::Of(*node.Find("label")).AnchoredPosition().x, start)
        << "it scrolls left";
}

TEST_F(UIKitWidgetsTest, ACountUpShowsTruncatedValuesAndItsTargetAtTheEnd) {
    platform::GameObject& node = Make(R"({"name": "count", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [300, 80]}},
        {"type": "Text", "fields": {"text": ""}},
        {"type": "TextDigitUIElementAnimation", "fields": {"from": 0, "to": 10, "duration": 1.0, "format": "+{0}"}}]})");
    auto* count = node.GetComponent<TextDigitUIElementAnimation>();
    auto* text = node.GetComponent<platform::Text>();
    int done = 0;

    count->Run([&] { ++done; });
    // Run writes the starting value itself; no frame has passed yet since the template's empty
    // text.
    EXPECT_EQ(text->DisplayedText(), "+0");
    Seconds(0.55);
    EXPECT_EQ(text->DisplayedText(), "+5") << "5.5 shows as 5";
    // This brings the total to 1.15 s, past the duration of 1 s, so the last text has to be the
    // exact target and the callback must have run once.
    Seconds(0.6);

    EXPECT_EQ(text->DisplayedText(), "+10");
    EXPECT_EQ(done, 1);
    // Format cuts the fraction off even just below the next whole number; rounding would show +10
    // before the count is over.
    EXPECT_EQ(count->Format(9.99f), "+9");
}

}  // namespace
}  // namespace brevok::UIKit

namespace brevok::UIKit {
namespace {

TEST_F(UIKitWidgetsTest, ASecondaryButtonAppliesItsFirstStateAndLaterOnlyChangesOrForcedOnes) {
    for (bool canvasGroup : {false, true}) {
        SCOPED_TRACE(canvasGroup ? "through its canvas group" : "through its object");
        // The JSON is joined from three pieces so that the flag can be written in as a bare true
        // or false.
        platform::GameObject& object = Make(std::string(R"({"name": "quests", "components": [
            {"type": "RectTransform"}, {"type": "FeatureSecondaryButton", "fields": {"showHideCanvasGroup": )") +
                                            (canvasGroup ? "true" : "false") + "}}]}");
        auto& button = *object.GetComponent<FeatureSecondaryButton>();
        // Reads the state the way the button is set to show it. The template has no CanvasGroup,
        // yet one is dereferenced here in that mode, so the button has to provide it by the time
        // of its first state change.
        auto shown = [&] {
            const auto* group = object.GetComponent<platform::CanvasGroup>();
            return canvasGroup ? group->Alpha() == 1.0f && group->Interactable() && group->BlocksRaycasts()
                               : object.ActiveSelf();
        };

        button.ChangeActiveState(false);
        EXPECT_FALSE(button.IsActive());
        EXPECT_FALSE(shown()) << "the first call applies even though the stored state was already off";

        // Someone else showed it meanwhile: an unchanged state leaves it, a forced one applies again.
        if (canvasGroup) {
            // Only the alpha is restored, while the other two group settings stay off. That is why
            // the check after the next call looks at the alpha by itself: shown() would be false
            // whether or not the button had acted.
            object.GetComponent<platform::CanvasGroup>()->SetAlpha(1.0f);
        } else {
            object.SetActive(true);
        }
        button.ChangeActiveState(false);
        EXPECT_TRUE(canvasGroup ? object.GetComponent<platform::CanvasGroup>()->Alpha() == 1.0f
                                : object.ActiveSelf())
            << "an unchanged state leaves it alone";
        button.ChangeActiveState(false, true);
        EXPECT_FALSE(shown());

        button.ChangeActiveState(true);
        EXPECT_TRUE(button.IsActive());
        EXPECT_TRUE(shown());
        // Removes the object at once, so the next pass doesn't run beside a second "quests"
        // button.
        platform::DestroyImmediate(object);
    }
}

TEST_F(UIKitWidgetsTest, ACountryPreviewEasesBetweenAPalerTintAndTheAreaColourByIntensity) {
    platform::GameObject& object = Make(R"({"name": "country", "components": [
        {"type": "RectTransform"}, {"type": "Image"}, {"type": "UICountryPreviewer"}]})");
    auto& previewer = *object.GetComponent<UICountryPreviewer>();
    const platform::Image& image = *object.GetComponent<platform::Image>();
    Gameplays::ColorPalette palette;
    palette.Area.Color = {0, 100, 255, 155};

    previewer.SetPalette(palette);
    // The image eases to its colour over ColorDuration; the extra 0.05 s makes sure the ease has
    // ended before the exact comparison.
    Seconds(UICountryPreviewer::ColorDuration + 0.05);
    // 255 - 0.4 x (255 - channel) per channel, alpha included.
    const platform::Color pale{153, 193, 255, 215};
    EXPECT_EQ(image.GetColor(), pale) << "intensity starts at 0";

    struct Case {
        float percent;
        platform::Color color;
    };
    // Halfway between pale and area colour the first channel is (153 + 0) / 2 = 76.5, rounded to
    // 77, and the alpha is (215 + 155) / 2 = 185. Values outside 0 to 1 are held at the ends, so 2
    // equals 1 and -1 equals 0.
    const Case cases[] = {
        {1.0f, palette.Area.Color}, {0.5f, {77, 147, 255, 185}}, {2.0f, palette.Area.Color}, {-1.0f, pale}};
    for (const Case& c : cases) {
        previewer.SetIntensity(c.percent);
        // CurrentColor gives the colour being eased to as soon as the intensity is set, whereas
        // the image reaches it later.
        EXPECT_EQ(previewer.CurrentColor(), c.color) << c.percent;
        Seconds(UICountryPreviewer::ColorDuration + 0.05);
        EXPECT_EQ(image.GetColor(), c.color) << c.percent;
    }

    // A new palette keeps the intensity last asked for.
    previewer.SetIntensity(1.0f);
    palette.Area.Color = {255, 0, 0, 255};
    previewer.SetPalette(palette);
    // Had the intensity gone back to 0, this red would come out pale, as {255, 153, 153, 255}.
    EXPECT_EQ(previewer.CurrentColor(), palette.Area.Color);
}

}  // namespace
}  // namespace brevok::UIKit
