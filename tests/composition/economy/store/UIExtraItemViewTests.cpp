// The extra item view over the game's extra items: the rig's "Hard" group has a free 10 gems then
// an ad 20 gems; the view walks from the free button to the ad button to the countdown, shows its
// badge only for the free item (the rig shows no badges for ad items) and listens only while shown.
#include <gtest/gtest.h>

#include <string>

#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/store/ExtraItemsService.h"
#include "economy/store/ui/UIExtraCurrencyItemView.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Text.h"
#include "composition/economy/store/StoreScreenFixture.h"

namespace brevok::Store {
namespace {

// Every path in the fields is written from the root object, so "inactive/timer" names the same
// object for the view and for the timer widget that sits on it. Renaming a child means changing
// each field that mentions it. The ad button is the fixture's FakeAdButton, which lets a test
// press it directly and count its updates.
constexpr const char* ViewTemplate = R"({"name": "extra", "components": [
    {"type": "UIExtraCurrencyItemView", "fields": {"groupId": "Hard", "freeButton": "free", "adButton": "ad",
        "activePanels": ["active"], "inactivePanels": ["inactive"], "inactiveTimerWidget": "inactive/timer",
        "badgeNotifierPanels": ["badge"], "amountText": "active/amount"}}],
  "children": [
    {"name": "active", "children": [{"name": "amount", "components": [{"type": "Text"}]}]},
    {"name": "inactive", "children": [{"name": "timer", "components": [{"type": "Text"},
        {"type": "UILocalizedTimerWidget", "fields": {"localizeComponent": "inactive/timer",
            "timerMinutesSecondsLocalizedString": "Store/Timer/MinutesSeconds",
            "timerHoursMinutesLocalizedString": "Store/Timer/HoursMinutes",
            "timerDaysHoursLocalizedString": "Store/Timer/DaysHours"}}]}]},
    {"name": "free", "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "ad", "components": [{"type": "FakeAdButton"}]},
    {"name": "badge"}]})";

class UIExtraItemViewTest : public store_screen_tests::StoreScreenFixture {
protected:
    // The container starts before the template is made, so the services are running when the view
    // is created. The assertion stops a test here if the component is missing, before _view is
    // dereferenced.
    void SetUp() override {
        _container.Start();
        _root = &Make(ViewTemplate);
        _view = _root->GetComponent<UIExtraCurrencyItemView>();
        ASSERT_NE(_view, nullptr);
    }

    // Reads the object's own active flag, not whether its parents are active too. Find's result is
    // used unchecked, so the path must exist in the template.
    [[nodiscard]] bool Shown(const char* path) const { return _root->Find(path)->ActiveSelf(); }
    [[nodiscard]] std::string Amount() const {
        return platform::FindPart<platform::Text>(*_root, "active/amount")->DisplayedText();
    }
    bool PressFree() { return platform::FindPart<platform::Button>(*_root, "free")->Click(); }
    void PressAd() { _root->Find("ad")->GetComponent<store_screen_tests::FakeAdButton>()->Press(); }
    [[nodiscard]] double Hard() { return rig.Get<Quenby::Currencies::CurrencyManager>().GetCurrency("Hard")->Amount(); }

    platform::GameObject* _root = nullptr;
    UIExtraCurrencyItemView* _view = nullptr;
};

TEST_F(UIExtraItemViewTest, WalksFromTheFreeItemToTheAdItemToTheCountdownToMidnight) {
    // Balances are compared with this starting amount, so the test does not depend on what the
    // rig's player already owns.
    const double start = Hard();
    _view->SetupBeforeShow("store");
    EXPECT_TRUE(Shown("active"));
    EXPECT_FALSE(Shown("inactive"));
    EXPECT_TRUE(Shown("free"));
    EXPECT_FALSE(Shown("ad"));
    EXPECT_TRUE(Shown("badge"));
    EXPECT_EQ(Amount(), "10");

    ASSERT_TRUE(PressFree());
    EXPECT_DOUBLE_EQ(Hard(), start + 10.0);
    EXPECT_FALSE(Shown("free"));
    EXPECT_TRUE(Shown("ad"));
    EXPECT_FALSE(Shown("badge")) << "an ad item has no badge unless the config says so";
    EXPECT_EQ(Amount(), "20");
    // Moving on to the ad item must also refresh the ad button, not just show it. The exact number
    // of refreshes is left open.
    EXPECT_GE(_root->Find("ad")->GetComponent<store_screen_tests::FakeAdButton>()->updates, 1);

    PressAd();
    // The sum is cumulative: 10 from the free item plus 20 from the ad item.
    EXPECT_DOUBLE_EQ(Hard(), start + 30.0);
    EXPECT_FALSE(Shown("active"));
    EXPECT_TRUE(Shown("inactive"));
    EXPECT_FALSE(Shown("free"));
    EXPECT_FALSE(Shown("ad"));
    EXPECT_FALSE(Shown("badge"));
    // 10:00 on the rig's clock: fourteen hours to midnight.
    const platform::Text& timer = *platform::FindPart<platform::Text>(*_root, "inactive/timer");
    // Fourteen hours is more than one hour and less than one day, so the hours-and-minutes term is
    // expected out of the three in the template.
    EXPECT_EQ(timer.Term(), "Store/Timer/HoursMinutes");
    EXPECT_EQ(timer.DisplayedText(), "14h 0m");
    // Each of the two claims showed its reward once.
    EXPECT_EQ(rig.rewardsView.shown.size(), 2u);
}

TEST_F(UIExtraItemViewTest, ListensToItsOwnGroupOnlyWhileShown) {
    const double start = Hard();
    _view->SetupBeforeShow("store");
    _view->SetupBeforeShow("store");  // shown twice: still one claim per press
    // The free item of a different group is claimed while "Hard" still has its own, so a view that
    // reacted to any claim without checking the group would risk moving on here.
    rig.Get<ExtraItemsService>().Claim("skins_booster", app::ECostType::FREE, 0, "slot");
    EXPECT_TRUE(Shown("free")) << "another group's claim changes nothing here";

    ASSERT_TRUE(PressFree());
    // The two shows above must not stack: two live subscriptions to the button could claim twice
    // for one press.
    EXPECT_DOUBLE_EQ(Hard(), start + 10.0);

    _view->SetupBeforeHide();
    PressAd();
    EXPECT_DOUBLE_EQ(Hard(), start + 10.0) << "a hidden view claims nothing";
    // Claims the ad item, index 1, through the service and past the view, so the group really does
    // change while the view is hidden.
    rig.Get<ExtraItemsService>().Claim("Hard", app::ECostType::ADS, 1, "elsewhere");
    EXPECT_TRUE(Shown("ad")) << "and does not follow its group";

    // Showing reads the group's state afresh. Both items are gone by now, so the view goes
    // straight to the countdown although it missed the second claim.
    _view->SetupBeforeShow("store");
    EXPECT_TRUE(Shown("inactive"));
}

}  // namespace
}  // namespace brevok::Store
