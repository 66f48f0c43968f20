// The no-ads offer's entrance: the items start together or one after another after their delay,
// the no-ads item comes back to its place, and the buy button appears only once the items are in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OfferUiFixture.h"
#include "offers/ui/UINoAdsOfferAnimatorWidget.h"
#include "platform/ui/CanvasGroup.h"

namespace offers_tests {
namespace {

using namespace brevok::OfferSystem::UI;

// Plays the entrance of a popup built from JSON and samples it just before and just after the
// moments when something should change. OnShowStarted puts everything in its starting pose, and
// OnShowFinished starts the clock that the delays count from. The samples are copied as time is
// stepped and compared at the end, so the order of the steps is the test itself. This builder
// writes the template with every timing fixed and only the sequential switch left open.
std::string Entrance(bool sequential) {
    std::string json = R"({"name": "popup", "components": [{"type": "RectTransform"},
        {"type": "UINoAdsOfferAnimatorWidget", "fields": {"commonAnimationDuration": 0.3, "useNoAdsItem": true,
          "noAdsItemTransform": "no_ads", "noAdsItemCanvasGroup": "no_ads", "noAdsMoveDistance": [0, 200],
          "noAdsAnimationStartScale": 0.5, "offerItemsTransforms": ["a", "b", "c"],
          "offerItemsCanvasGroups": ["a", "b", "c"], "offerItemsAnimationStartScale": 0.6,
          "offerItemsAnimationDelay": 0.2, "useSequentialAnimation": SEQUENTIAL, "sequentialAnimationDelay": 0.1,
          "noAdsBuyButton": "buy"}}],
      "children": [
        {"name": "no_ads", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 300]}},
          {"type": "CanvasGroup"}]},
        {"name": "a", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
        {"name": "b", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
        {"name": "c", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
        {"name": "buy", "components": [{"type": "RectTransform"}]}]})";
    // The 10 is the length of the uppercase marker, which occurs once; the search is
    // case-sensitive and passes over useSequentialAnimation. The marker is unquoted, so the result
    // is a JSON boolean.
    json.replace(json.find("SEQUENTIAL"), 10, sequential ? "true" : "false");
    return json;
}

using UINoAdsOfferAnimatorWidgetTest = OfferUiFixture;

TEST_F(UINoAdsOfferAnimatorWidgetTest, ItemsStartAfterTheirDelayAndTheBuyButtonComesLast) {
    struct Case {
        const char* name;
        bool sequential;
        std::vector<float> itemStarts;
        float buyButton;
    };
    // In sequence, item i starts at 0.2 + i * 0.1, so the third starts at 0.4. The buy button
    // moves by 0.3, from 0.6 to 0.9, while the last item's start moves by only 0.2.
    const Case cases[] = {
        {"together", false, {0.2f, 0.2f, 0.2f}, 0.6f},
        {"one after another", true, {0.2f, 0.3f, 0.4f}, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::GameObject& root = Make(Entrance(c.sequential));
        auto& widget = *root.GetComponent<UINoAdsOfferAnimatorWidget>();
        platform::GameObject& last = *root.Find("c");
        platform::GameObject& buy = *root.Find("buy");
        // One frame passes before the no-ads item's place is read, as both position checks below
        // measure from it.
        Frame();
        const glm::vec2 noAdsPlace = root.Find("no_ads")->GetTransform().LocalPosition();

        widget.OnShowStarted();
        const bool buyShownAtStart = buy.ActiveSelf();
        const float lastAlphaAtStart = last.GetComponent<platform::CanvasGroup>()->Alpha();
        const float lastScaleAtStart = last.GetTransform().LocalScale().x;
        widget.OnShowFinished();
        // Read before any frame passes, so the item is still at its full offset of 200 above its
        // place.
        const float noAdsYAsItComes = root.Find("no_ads")->GetTransform().LocalPosition().y;
        // With starts at 0.4 and the button at 0.9, the samples fall at 0.36, 0.44, 0.86 and 0.94
        // s; in the other case at 0.16, 0.24, 0.56 and 0.64. The 0.04 s margin is more than two
        // frames of 1/60 s, so rounding to whole frames cannot move a sample across its boundary.
        Seconds(c.itemStarts[2] - 0.04);
        const float lastAlphaBeforeItsStart = last.GetComponent<platform::CanvasGroup>()->Alpha();
        Seconds(0.08);
        const float lastAlphaAfterItsStart = last.GetComponent<platform::CanvasGroup>()->Alpha();
        Seconds(c.buyButton - c.itemStarts[2] - 0.08);
        const bool buyShownBeforeItsTime = buy.ActiveSelf();
        Seconds(0.08);

        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(widget.ItemStartDelay(i), c.itemStarts[static_cast<std::size_t>(i)]);
        }
        EXPECT_FLOAT_EQ(widget.BuyButtonDelay(), c.buyButton);
        EXPECT_FALSE(buyShownAtStart);
        EXPECT_FLOAT_EQ(lastAlphaAtStart, 0.0f);
        EXPECT_FLOAT_EQ(lastScaleAtStart, 0.6f);
        EXPECT_FLOAT_EQ(lastAlphaBeforeItsStart, 0.0f);
        EXPECT_GT(lastAlphaAfterItsStart, 0.0f);
        EXPECT_FALSE(buyShownBeforeItsTime);
        EXPECT_TRUE(buy.ActiveSelf());
        EXPECT_NEAR(last.GetTransform().LocalScale().x, 1.0f, 1e-4f);
        platform::GameObject& noAds = *root.Find("no_ads");
        EXPECT_NEAR(noAdsYAsItComes, noAdsPlace.y + 200.0f, 1e-3f);
        EXPECT_NEAR(noAds.GetTransform().LocalPosition().y, noAdsPlace.y, 1e-3f) << "back at its place";
        EXPECT_NEAR(noAds.GetComponent<platform::CanvasGroup>()->Alpha(), 1.0f, 1e-4f);
        // The next case builds a popup with the same names under the same canvas, so this one is
        // removed at once.
        platform::DestroyImmediate(root);
    }
}

}  // namespace
}  // namespace offers_tests
