// The popup's product view and the skin offer's header: the view sells the offer's product and
// fills in again when the purchases facade finishes initialising, until the popup starts to hide;
// the header shows a skin's name, description and rarity terms.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "OfferUiFixture.h"
#include "monetization/purchases/IPurchasesFacade.h"
#include "offers/ui/UIIapOfferGroupViewWidget.h"
#include "offers/ui/UIIapOfferProduct.h"
#include "offers/ui/UIOfferPopup.h"
#include "offers/ui/UISkinOfferHeaderWidget.h"
#include "platform/ui/Text.h"
#include "skins/skin_system/BrevokSkin.h"

namespace offers_tests {
namespace {

using namespace brevok::OfferSystem::UI;
using Quenby::Purchases::ProductData;

// A catalogue whose prices the test changes, as a store that answers late does.
class PricedPurchases final : public Quenby::Purchases::IPurchasesFacade {
public:
    // Constant, so a test varies only the prices and the moment Initialized is raised.
    [[nodiscard]] bool IsInitializedSuccess() const override { return true; }
    bool InitializePurchase(std::string_view, std::string_view) override { return false; }
    [[nodiscard]] bool IsNonConsumablePurchased(std::string_view) const override { return false; }
    // Looks the id up afresh on every call, so a changed price is seen at the next query and not
    // before. An unknown id returns false and leaves product untouched.
    bool TryGetProduct(std::string_view productId, ProductData& product) const override {
        auto found = prices.find(std::string(productId));
        if (found == prices.end()) {
            return false;
        }
        product.ProductId = found->first;
        product.PriceText = found->second;
        // Both texts carry the same string, so the expected price does not depend on which of the
        // two a widget picks.
        product.LocalizedPriceText = found->second;
        return true;
    }
    bool TryGetProductPayouts(std::string_view, Quenby::Purchases::ProductPayoutsData&) const override {
        return false;
    }
    bool TryConvert(const Quenby::Purchases::ProductPayoutData&, project::Rewards::RewardEntityData&,
                    std::string&) const override {
        return false;
    }
    // Product id to price text. Changing an entry notifies nobody; a test raises Initialized
    // itself to make the view ask again.
    std::map<std::string, std::string> prices;
};

using UIIapOfferGroupViewWidgetTest = OfferUiFixture;

TEST_F(UIIapOfferGroupViewWidgetTest, SellsTheOffersProductAndRefreshesWhenThePurchasesInitialiseUntilHiding) {
    PricedPurchases purchases;
    // Two products with different prices, so the text shows which one is being sold: $9.99 would
    // mean the template's own "other" was kept.
    purchases.prices = {{"brevok.starter_pack", "$2.99"}, {"other", "$9.99"}};
    platform::GameObject& root = Make(R"({"name": "popup", "components": [{"type": "RectTransform"},
        {"type": "UIOfferPopup"}],
      "children": [{"name": "content", "components": [{"type": "RectTransform"},
          {"type": "UIIapOfferGroupViewWidget", "fields": {"iapItem": "content"}},
          {"type": "UIIapOfferProduct", "fields": {"productId": "other", "widgets": ["content"]}},
          {"type": "UIIapOfferPriceWidget", "fields": {"priceText": "content/price", "discountAmount": 50,
            "priceTextUseLocalizedString": false}}],
        "children": [{"name": "price", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})");
    // The view gets its facade before the popup is constructed and shown, as filling in the
    // product queries it.
    root.Find("content")->GetComponent<UIIapOfferGroupViewWidget>()->Construct(purchases);
    auto* popup = root.GetComponent<UIOfferPopup>();
    popup->Construct();
    auto* price = root.Find("content/price")->GetComponent<platform::Text>();
    // The model carries "brevok.starter_pack", which has to replace the product id written in the
    // template.
    popup->Show(Model(true), "menu_enter_windows_queue", nullptr, nullptr);

    // The template has no Popup component to run a show or a hide, so the test calls both hooks by
    // hand.
    popup->OnShowStarted();
    const std::string onShow = price->DisplayedText();
    purchases.prices["brevok.starter_pack"] = "$3.49";
    // Raised with false on purpose: a failed initialisation must refresh the price as well, here
    // from $2.99 to $3.49.
    purchases.Initialized.Invoke(false);
    const std::string afterInitialising = price->DisplayedText();
    // From here on the view must ignore Initialized. The price moves to $4.99 before the next
    // invoke, so a view still listening would show it.
    popup->OnHideStarted();
    purchases.prices["brevok.starter_pack"] = "$4.99";
    purchases.Initialized.Invoke(true);

    EXPECT_EQ(root.Find("content")->GetComponent<UIIapOfferProduct>()->ProductId(), "brevok.starter_pack");
    EXPECT_EQ(onShow, "$2.99");
    EXPECT_EQ(afterInitialising, "$3.49") << "whatever the initialisation's outcome";
    EXPECT_EQ(price->DisplayedText(), "$3.49") << "not after hiding started";
}

TEST_F(UIIapOfferGroupViewWidgetTest, TheSkinHeaderShowsTheSkinsTermsAndNoSkinEmptiesThem) {
    platform::GameObject& root = Make(R"({"name": "header", "components": [{"type": "RectTransform"},
        {"type": "UISkinOfferHeaderWidget", "fields": {"titleText": "title", "abilityDescriptionText": "description",
          "rarityText": "rarity"}}],
      "children": [{"name": "title", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "description", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "rarity", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
    brevok::Skins::SkinBalance balance;
    balance.Rarity = brevok::Skins::ERarityType::LEGENDARY;
    const brevok::Skins::FighterSkin titan("fighter_titan", {}, {"skins/fighter_titan/title", "skins/fighter_titan/description"},
                                           balance, {}, "");
    auto& header = *root.GetComponent<UISkinOfferHeaderWidget>();
    // Reads the localization term rather than the displayed text, so the expectations do not hang
    // on any translation.
    const auto term = [&](const char* part) { return root.Find(part)->GetComponent<platform::Text>()->Term(); };

    header.SetSkin(&titan);
    // The three terms are copied first, because the SetSkin(nullptr) below overwrites the same
    // texts.
    const std::string title = term("title");
    const std::string description = term("description");
    const std::string rarity = term("rarity");
    header.SetSkin(nullptr);

    EXPECT_EQ(title, "skins/fighter_titan/title");
    EXPECT_EQ(description, "skins/fighter_titan/description");
    // The rarity term is a fixed prefix followed by the enum value's name, so renaming a rarity
    // value would change the term that is looked up.
    EXPECT_EQ(rarity, "inventory/card_rarity/LEGENDARY");
    EXPECT_EQ(term("title"), "");
    // The displayed text is checked besides the term, since a cleared term alone would not prove
    // that the old title left the screen.
    EXPECT_EQ(root.Find("title")->GetComponent<platform::Text>()->DisplayedText(), "");
}

}  // namespace
}  // namespace offers_tests
