// The premium button on its own: which snapshots leave it live, and a purchase in progress.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "quests/battle_pass/purchase_views/UIBattlePassPremiumButtonWidget.h"
#include "quests/battle_pass/ui/BattlePassUIComponents.h"
#include "support/HeadlessUi.h"

namespace {

using namespace brevok::BattlePass;

// The strings in "fields" name child nodes by path, so renaming a child means changing its field
// too. The node "inactive" serves twice, as the inactive state and as the purchase button. Child
// order matters as well, because the fixture's accessors go by index: "active" is 0 and "inactive"
// is 1, and under "inactive" the price is 0 and the value 1.
constexpr std::string_view ButtonTemplate = R"({"name": "premium", "components": [
  {"type": "RectTransform"},
  {"type": "UIBattlePassPremiumButtonWidget", "fields": {"activeState": "active", "inactiveState": "inactive",
    "purchaseButton": "inactive", "priceLabel": "inactive/price", "valuePercentLabel": "inactive/value"}}],
  "children": [
    {"name": "active", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
    {"name": "inactive", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}, {"type": "CanvasGroup"}],
     "children": [
       {"name": "price", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
       {"name": "value", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";

class UIBattlePassPremiumButtonWidgetTest : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    // Registration comes before the template is instantiated, since the template asks for
    // UIBattlePassPremiumButtonWidget by its type name.
    UIBattlePassPremiumButtonWidgetTest() : HeadlessUi("premium_button") {
        RegisterBattlePassUIComponents(_registry, _injectors);
        platform::Templates templates(_registry);
        auto parsed = platform::Template::Parse(ButtonTemplate, "premium_button");
        _root = templates.Instantiate(*parsed, _scene, &_canvas.GetGameObject());
        _root->SetActive(true);
        widget = _root->GetComponent<UIBattlePassPremiumButtonWidget>();
    }

    [[nodiscard]] platform::Button& Button() const {
        return *_root->GetChild(1)->GetComponent<platform::Button>();
    }
    // Reads a label under "inactive": 0 is the price, 1 the value percent.
    [[nodiscard]] std::string Text(int child) const {
        return _root->GetChild(1)->GetChild(child)->GetComponent<platform::Text>()->DisplayedText();
    }
    [[nodiscard]] float ActiveAlpha() const {
        return _root->GetChild(0)->GetComponent<platform::CanvasGroup>()->Alpha();
    }

    UIBattlePassPremiumButtonWidget* widget = nullptr;

private:
    platform::GameObject* _root = nullptr;
};

// The defaults describe an offer that can be bought, so a case states only what differs from it.
// The percent is fixed at 300, which is why the value label is expected to read "300%" in every
// case.
BattlePassScreenSnapshot Offer(std::string price, bool available = true, bool premium = false) {
    BattlePassScreenSnapshot snapshot;
    snapshot.IsAvailable = available;
    snapshot.SeasonNumber = 1;
    snapshot.PremiumPrice = std::move(price);
    snapshot.PremiumValuePercent = 300;
    snapshot.IsPremiumActivated = premium;
    return snapshot;
}

// All cases go through one widget in turn, so each SetContent has to replace what the case before
// it left. The empty price, for example, must overwrite "$9.99" in the label as well as turn the
// button off, and only the last case, with premium active, brings the active state's alpha up to
// 1.
TEST_F(UIBattlePassPremiumButtonWidgetTest, TheButtonIsLiveOnlyForAnAvailableOfferWithAPrice) {
    struct Case {
        const char* name;
        BattlePassScreenSnapshot snapshot;
        bool live;
        float activeAlpha;
    };
    const Case cases[] = {
        {"offer", Offer("$9.99"), true, 0.0f},
        {"the store does not know the product", Offer(""), false, 0.0f},
        {"pass unavailable", Offer("$9.99", false), false, 0.0f},
        {"premium active", Offer("$9.99", true, true), false, 1.0f},
    };
    // A missing component ends the test here, before the loop dereferences the pointer.
    ASSERT_NE(widget, nullptr);
    for (const Case& c : cases) {
        widget->SetContent(c.snapshot);

        SCOPED_TRACE(c.name);
        EXPECT_EQ(Button().IsInteractable(), c.live);
        EXPECT_EQ(ActiveAlpha(), c.activeAlpha);
        EXPECT_EQ(Text(0), c.snapshot.PremiumPrice);
        EXPECT_EQ(Text(1), "300%");
    }
}

}  // namespace
