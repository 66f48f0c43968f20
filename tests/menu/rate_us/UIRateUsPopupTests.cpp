/*
 * Drives the shipped rate-us popup through its slider, star buttons, rate button and overlay, and
 * checks what it answers. Open spawns it through the game's popup service and stores the
 * callback's result in _answer, which stays empty until the popup reports. The popup answers only
 * after it has hidden, so a test that closes it must let time pass before reading the result.
 */
#include "menu/rate_us/UIRateUsPopup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "../MenuUiFixture.h"
#include "menu/settings/SettingsUiComponents.h"
#include "platform/ui/Button.h"

namespace brevok::Menu {
namespace {

// The shipped rate-us popup, spawned and injected as the game spawns it.
class UIRateUsPopupTest : public menu_tests::MenuUiFixture {
protected:
    // The settings components are registered before Open spawns the popup, whose template is built
    // from registered component types.
    void SetUp() override {
        RegisterSettingsComponents(_registry, _injectors);
        _container.Start();
    }

    UIRateUsPopup& Open(int estimateOnOpen = 0, bool immediately = false) {
        auto* popup = _container.Resolve<IGamePopupDiSpawnService>().SpawnPopup<UIRateUsPopup>(
            UIRateUsPopup::POPUP_NAME, true);
        EXPECT_NE(popup, nullptr);
        popup->Show(estimateOnOpen, "menu", immediately, [this](bool rated, int rating) {
            _answer = std::pair{rated, rating};
        });
        Frame();
        return *popup;
    }
    static platform::Button& ButtonAt(UIRateUsPopup& popup, const char* path) {
        return *popup.GetGameObject().Find(path)->GetComponent<platform::Button>();
    }
    [[nodiscard]] static int FilledStars(UIRateUsPopup& popup) {
        int filled = 0;
        // The star objects are named from 1 up to and including MaxStars, so the loop counts the
        // same way.
        for (int star = 1; star <= UIRateUsPopup::MaxStars; ++star) {
            filled +=
                popup.GetGameObject().Find("panel/stars/" + std::to_string(star) + "/fill")->ActiveSelf() ? 1
                                                                                                          : 0;
        }
        return filled;
    }

    // Empty means no answer yet, which differs from an answer whose first value is false, a close
    // without rating.
    std::optional<std::pair<bool, int>> _answer;
};

TEST_F(UIRateUsPopupTest, TheSliderTakesTheNextWholeStarAndRatesFromOneStar) {
    struct Case {
        float value;
        float stars;
        bool rateUsable;
    };
    // Values round up to whole stars: 2.3 gives 3 and 0.01 gives 1, while 4.0 stays 4. Only 0
    // leaves the rate button unusable. All cases share one popup, so going from 3 to 0 also shows
    // that stars empty again and the button locks again.
    const Case cases[] = {
        {2.3f, 3.0f, true}, {0.0f, 0.0f, false}, {0.01f, 1.0f, true}, {5.0f, 5.0f, true}, {4.0f, 4.0f, true},
    };
    UIRateUsPopup& popup = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);

        popup.SetSliderValue(c.value);

        EXPECT_EQ(popup.SliderValue(), c.stars);
        EXPECT_EQ(FilledStars(popup), static_cast<int>(c.stars));
        EXPECT_EQ(popup.IsRateInteractable(), c.rateUsable);
        EXPECT_EQ(popup.GetGameObject().Find("panel/rate_disabled")->ActiveSelf(), !c.rateUsable);
    }
}

TEST_F(UIRateUsPopupTest, RatingAnswersWithTheStarsOnceThePopupHasHidden) {
    UIRateUsPopup& popup = Open(0);
    ButtonAt(popup, "panel/stars/4").Click();

    ButtonAt(popup, "panel/rate").Click();
    EXPECT_FALSE(_answer.has_value()) << "the answer waits for the hide";
    // Half a second is enough for the hide to finish and the answer to arrive.
    Seconds(0.5);

    ASSERT_TRUE(_answer.has_value());
    EXPECT_EQ(*_answer, (std::pair{true, 4}));
    EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(UIRateUsPopupTest, TheOverlayClosesWithoutARatingOnlyAfterItsDelay) {
    UIRateUsPopup& popup = Open(3);
    auto& overlay = *popup.GetGameObject().Find("overlay")->GetComponent<UIRateUsCloseButton>();
    EXPECT_FALSE(overlay.IsInteractable());
    // Pressed before the overlay's delay has passed, so the popup must stay open.
    Back();
    EXPECT_EQ(OpenPopups().size(), 1u) << "the back key waits for the overlay too";

    Seconds(2.0);
    // An assertion, since the click below means nothing while the overlay is still locked.
    ASSERT_TRUE(overlay.IsInteractable());
    ButtonAt(popup, "overlay").Click();
    Seconds(0.5);

    ASSERT_TRUE(_answer.has_value());
    // Closing still reports the 3 stars the popup was opened with; the false marks them as not
    // submitted.
    EXPECT_EQ(*_answer, (std::pair{false, 3}));
}

}  // namespace
}  // namespace brevok::Menu
