// The store item from a template: its price and quantity texts, its badge and locked look, its
// button; and the product item's click reaching the purchase flow's event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/store/ui/StoreUiFixture.h"
#include "economy/store/ui/UIProductStoreItem.h"
#include "economy/store/ui/UIStoreItem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Text.h"

namespace brevok::Store {
namespace {

// The template gives one item each part it can drive, and the tests call its setters or press its
// button, then read the child objects to see what changed. The setters pass through UIStoreItem to
// its texts, badge widget and state widget, and a press comes back through the ButtonClicked
// event. Paths in the fields start at the item's root even for components on a child, which is why
// the widget on "badges" names "badges/best". Renaming a child means changing the fields and the
// paths in the tests together.
constexpr const char* ItemTemplate = R"({"name": "item", "components": [
    {"type": "UIStoreItem", "fields": {"id": "soft_1", "button": "buy", "priceText": "buy/price",
        "quantityText": "quantity", "stateWidget": "state", "badgeWidget": "badges"}}],
  "children": [
    {"name": "buy", "components": [{"type": "Button"}],
     "children": [{"name": "price", "components": [{"type": "Text"}]}]},
    {"name": "quantity", "components": [{"type": "Text"}]},
    {"name": "badges", "components": [{"type": "UIStoreItemBadgeWidget",
        "fields": {"bestBadge": "badges/best", "popularBadge": "badges/popular"}}],
     "children": [{"name": "best"}, {"name": "popular"}]},
    {"name": "state", "components": [{"type": "UIStoreItemStateWidget", "fields": {"button": "buy",
        "unlockedStateElements": ["state/open", "state/open2"], "lockedStateElements": ["state/lock"]}}],
     "children": [{"name": "open", "components": [{"type": "CanvasGroup"}]},
                  {"name": "open2", "components": [{"type": "CanvasGroup"}]},
                  {"name": "lock", "components": [{"type": "CanvasGroup"}]}]}]})";

// Gives every test a newly built item, still without a Setup call; the id "soft_1" comes from the
// template. The helpers below dereference what they find without a check, so their paths must
// exist in ItemTemplate.
class UIStoreItemTest : public store_ui_tests::StoreUiFixture {
protected:
    void SetUp() override {
        // The object is owned by the fixture's scene, so keeping its address is valid for the
        // length of the test.
        _root = &Make(ItemTemplate);
        _item = _root->GetComponent<UIStoreItem>();
        ASSERT_NE(_item, nullptr);
    }

    std::string TextOf(const char* path) const {
        return platform::FindPart<platform::Text>(*_root, path)->DisplayedText();
    }
    bool IsActive(const char* path) const { return _root->Find(path)->ActiveSelf(); }
    float AlphaOf(const char* path) const {
        return platform::FindPart<platform::CanvasGroup>(*_root, path)->Alpha();
    }
    platform::Button& Buy() const { return *platform::FindPart<platform::Button>(*_root, "buy"); }

    platform::GameObject* _root = nullptr;
    UIStoreItem* _item = nullptr;
};

TEST_F(UIStoreItemTest, WritesThePriceAsAPlainNumberAndTheQuantityWithGroupSeparators) {
    struct Case {
        int price;
        int quantity;
        const char* priceText;
        const char* quantityText;
    };
    // Separators begin at four digits and only in the quantity: 2500 becomes 2,500 while a price
    // of 123456 stays as it is. Zero is written as "0", not left blank.
    const Case cases[] = {
        {1500, 2500, "1500", "2,500"},
        {0, 0, "0", "0"},
        {999, 1'000'000, "999", "1,000,000"},
        {123'456, 999, "123456", "999"},
    };
    for (const Case& c : cases) {
        _item->Setup(c.price, c.quantity, EStoreItemBadgeType::NONE);
        EXPECT_EQ(TextOf("buy/price"), c.priceText) << c.price;
        EXPECT_EQ(TextOf("quantity"), c.quantityText) << c.quantity;
        EXPECT_EQ(_item->Price(), c.price);
        EXPECT_EQ(_item->Quantity(), c.quantity);
    }
}

TEST_F(UIStoreItemTest, SetupByIdKeepsTheQuantityAndRewritesBothTexts) {
    _item->Setup(10, 2500, EStoreItemBadgeType::NONE);

    // This overload takes an id and a price, so 4000 is the new price and 2500 has to survive from
    // the first call.
    _item->Setup("soft_2", 4000);

    EXPECT_EQ(_item->Id(), "soft_2");
    EXPECT_EQ(TextOf("buy/price"), "4000");
    EXPECT_EQ(TextOf("quantity"), "2,500");
}

TEST_F(UIStoreItemTest, TheBadgeTypeShowsOnlyItsOwnBadge) {
    struct Case {
        EStoreItemBadgeType badge;
        bool best;
        bool popular;
    };
    // The order matters: NONE follows BEST and later POPULAR, so each badge is seen being switched
    // off again after it was on.
    const Case cases[] = {
        {EStoreItemBadgeType::BEST, true, false},
        {EStoreItemBadgeType::NONE, false, false},
        {EStoreItemBadgeType::POPULAR, false, true},
        {EStoreItemBadgeType::NONE, false, false},
    };
    for (const Case& c : cases) {
        _item->Setup(100, 1, c.badge);
        EXPECT_EQ(IsActive("badges/best"), c.best) << static_cast<int>(c.badge);
        EXPECT_EQ(IsActive("badges/popular"), c.popular) << static_cast<int>(c.badge);
    }
}

TEST_F(UIStoreItemTest, TheLockedStateSwapsTheElementsAlphasAndTheButtonsInteractableState) {
    struct Case {
        bool locked;
        float unlockedAlpha;
        float lockedAlpha;
        bool interactable;
    };
    // The lock is set, lifted and set again, so both directions are checked on the same item.
    // Locked and unlocked elements take opposite alphas, and two unlocked ones show that the whole
    // list is handled, not just its first entry.
    const Case cases[] = {
        {true, 0.0f, 1.0f, false},
        {false, 1.0f, 0.0f, true},
        {true, 0.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        _item->SetLockedState(c.locked);
        // Comparing floats exactly works here because 0 and 1 have exact representations.
        EXPECT_EQ(AlphaOf("state/open"), c.unlockedAlpha) << c.locked;
        EXPECT_EQ(AlphaOf("state/open2"), c.unlockedAlpha) << c.locked;
        EXPECT_EQ(AlphaOf("state/lock"), c.lockedAlpha) << c.locked;
        EXPECT_EQ(Buy().IsInteractable(), c.interactable) << c.locked;
    }
}

TEST_F(UIStoreItemTest, APressRaisesButtonClickedWithTheItemWhileTheButtonIsInteractable) {
    std::vector<std::string> clicked;
    // The handler keeps a reference to the local list, so the list has to outlive the last click.
    _item->ButtonClicked.Subscribe([&](UIStoreItem& item) { clicked.push_back(item.Id()); });

    Buy().Click();
    // The middle one of the three presses falls in the disabled stretch and must leave no trace,
    // so two ids are expected. Enabling the button again needs no new subscription.
    _item->SetButtonInteractable(false);
    Buy().Click();
    _item->SetButtonInteractable(true);
    Buy().Click();

    EXPECT_EQ(clicked, (std::vector<std::string>{"soft_1", "soft_1"}));
}

TEST_F(UIStoreItemTest, AnItemWithoutTextsOrWidgetsStillTakesItsValues) {
    // With no button, text or widget named in the fields, each setter meets missing parts; it has
    // to skip them and still store price and quantity.
    platform::GameObject& bare = Make(R"({"name": "bare", "components": [
        {"type": "UIStoreItem", "fields": {"id": "supply_1"}}]})");
    auto* item = bare.GetComponent<UIStoreItem>();

    item->Setup(50, 3000, EStoreItemBadgeType::BEST);
    item->SetLockedState(true);
    item->SetButtonInteractable(false);

    EXPECT_EQ(item->Price(), 50);
    EXPECT_EQ(item->Quantity(), 3000);
}

TEST_F(UIStoreItemTest, AProductItemsPressRaisesTheProductBasesButtonClickedWithItsProduct) {
    platform::GameObject& root = Make(R"({"name": "product", "components": [
        {"type": "UIProductStoreItem", "fields": {"productId": "hard_pack_1", "productType": "hard",
                                                   "button": "buy"}}],
      "children": [{"name": "buy", "components": [{"type": "Button"}]}]})");
    auto* product = root.GetComponent<UIProductStoreItem>();
    ASSERT_NE(product, nullptr);
    std::vector<std::string> clicked;
    // The handler receives the purchase interface, not the store item, so the type and product id
    // are read the way a purchase listener would read them.
    product->ButtonClicked.Subscribe([&](Quenby::Purchases::UI::IIAPItem& item) {
        clicked.push_back(item.ProductType() + "/" + item.ProductId());
    });
    platform::Button& buy = *platform::FindPart<platform::Button>(root, "buy");

    buy.Click();
    // The change falls between two presses without a new subscription; the second entry shows that
    // the event carries the current product id, not the one from the template.
    product->ChangeProductId("hard_pack_2");
    buy.Click();

    EXPECT_EQ(clicked, (std::vector<std::string>{"hard/hard_pack_1", "hard/hard_pack_2"}));
}

}  // namespace
}  // namespace brevok::Store
