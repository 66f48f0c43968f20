// The card widgets on their own: the price count's format, an inactive widget's refresh and the
// button widget's two uses.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core_upgrades/core/cards/widgets/UICoreUpgradeCardButtonWidget.h"
#include "core_upgrades/core/cards/widgets/UICoreUpgradeCardPriceWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/HeadlessUi.h"

namespace brevok::CoreUpgrades::Widgets {
namespace {

class CoreUpgradeCardWidgetsTest : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    CoreUpgradeCardWidgetsTest() : HeadlessUi("card_widgets") {}

    UICoreUpgradeCardPriceWidget& MakePriceWidget(bool active = true) {
        // Created inactive, so the text reference and the tweens are in place before the object is
        // activated. With active set to false it stays that way, for the inactive case.
        platform::GameObject& object = _scene.CreateObject("price", &_canvas.GetGameObject(), false);
        platform::RectTransform::Of(object);
        _priceText = &object.AddComponent<platform::Text>();
        auto& widget = object.AddComponent<UICoreUpgradeCardPriceWidget>();
        widget._priceText = platform::Ref<platform::Text>(*_priceText);
        widget.Construct(_tweens);
        object.SetActive(active);
        return widget;
    }

    // Sets just the type and the cost; the other fields keep their defaults, so two results with
    // the same cost compare equal.
    static CoreUpgradeData Priced(int cost) {
        CoreUpgradeData data;
        data.UpgradeType = app::EUpgradeType::Start;
        data.UpgradeCost = cost;
        return data;
    }

    platform::Text* _priceText = nullptr;
};

TEST_F(CoreUpgradeCardWidgetsTest, ThePriceCountShowsEveryValueInTheShortThousandsForm) {
    auto& widget = MakePriceWidget();
    widget.SetupData(Priced(1200));
    ASSERT_EQ(_priceText->DisplayedText(), "1.2k");

    // The task is detached, and the count then advances with the frames stepped below.
    widget.UpdateDataAnimated(Priced(1200), Priced(1500), 0.5f, {}).Forget();
    // Starts with the text shown before any frame has run, which must still be the old price.
    // After that a text is added only when it differs from the last one.
    std::vector<std::string> shown{_priceText->DisplayedText()};
    for (int frame = 0; frame < 40; ++frame) {
        Frame();
        if (shown.back() != _priceText->DisplayedText()) {
            shown.push_back(_priceText->DisplayedText());
        }
    }

    // More than three texts means that values between the two ends were shown, not just a jump
    // from one to the other.
    ASSERT_GT(shown.size(), 3u);
    EXPECT_EQ(shown.front(), "1.2k");
    EXPECT_EQ(shown.back(), "1.5k");
    // Allows one or two decimals, so "1.2k" and "1.25k" pass, while a plain "1250" or a longer
    // "1.234k" fails.
    const std::regex shortThousands(R"(1\.\d{1,2}k)");
    for (const std::string& text : shown) {
        EXPECT_TRUE(std::regex_match(text, shortThousands)) << text;
    }
}

TEST_F(CoreUpgradeCardWidgetsTest, AnInactiveWidgetShowsTheNewDataAtOnce) {
    auto& widget = MakePriceWidget(false);
    widget.SetupData(Priced(900));

    // No frame is stepped after this call, so the new price must be in place when it returns, in
    // spite of the duration of one second.
    widget.UpdateDataAnimated(Priced(900), Priced(1500), 1.0f, {}).Forget();

    EXPECT_EQ(_priceText->DisplayedText(), "1.5k");
    EXPECT_EQ(widget.Data(), Priced(1500));
}

TEST_F(CoreUpgradeCardWidgetsTest, AButtonRequestsTheUpgradeOnlyWhenSetTo) {
    // Both settings must report the click; only the first may also turn it into an upgrade
    // request.
    for (const bool requests : {true, false}) {
        platform::GameObject& object = _scene.CreateObject("button", &_canvas.GetGameObject(), false);
        platform::RectTransform::Of(object);
        auto& button = object.AddComponent<platform::Button>();
        auto& widget = object.AddComponent<UICoreUpgradeCardButtonWidget>();
        // The fields are set while the object is still inactive, so the widget has its button, its
        // mode and its cost kind by the time it is activated.
        widget._button = platform::Ref<platform::Button>(button);
        widget._invokeUpgradeRequestOnClick = requests;
        widget._costType = app::ECostType::SOFT;
        object.SetActive(true);
        widget.SetupData(Priced(250));
        int clicks = 0;
        std::vector<int> costs;
        widget.Clicked.Subscribe([&clicks] { ++clicks; });
        widget.UpgradeRequested.Subscribe(
            [&costs](app::EUpgradeType type, int cost, app::ECostType costType) {
                EXPECT_EQ(type, app::EUpgradeType::Start);
                EXPECT_EQ(costType, app::ECostType::SOFT);
                costs.push_back(cost);
            });

        button.Click();

        EXPECT_EQ(clicks, 1);
        // With the flag set, the cost from SetupData arrives exactly once; without it the list
        // stays empty.
        EXPECT_EQ(costs, requests ? std::vector<int>{250} : std::vector<int>{});
        // The handlers hold references to clicks and costs, which end with this round, so the
        // object is destroyed at once, before they go out of scope.
        platform::DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace brevok::CoreUpgrades::Widgets
