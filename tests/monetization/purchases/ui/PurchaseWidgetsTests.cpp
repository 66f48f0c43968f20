// The product widgets from a template under a canvas whose main font is one without the euro sign:
// the price by what the font can draw, the discount, and payouts handed to their lines.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "monetization/purchases/IPurchasesFacade.h"
#include "monetization/purchases/ui/NumberPattern.h"
#include "monetization/purchases/ui/PurchasesUiComponents.h"
#include "monetization/purchases/ui/UIDiscountIapItemWidget.h"
#include "monetization/purchases/ui/UIIAPProduct.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiComponents.h"
#include "support/FrameStepper.h"

namespace purchase_widgets_tests {
namespace {

using Quenby::Purchases::EProductPayoutType;
using Quenby::Purchases::ProductData;
using Quenby::Purchases::ProductPayoutsData;
using Quenby::Purchases::UI::FormatNumberPattern;

// Thai and Latin letters, no euro sign.
constexpr const char* FontWithoutEuro = "/usr/share/fonts/truetype/tlwg/Loma.ttf";

// Instantiates a product template under a canvas, refreshes it from an in-memory catalog and reads
// the displayed texts back. The fixture's constructor prepares the interface services, registers
// the component types and creates the template's objects. Tests then fill the catalog's maps and
// call UpdateProductInfo, which passes the data on to the title, price, discount and payout
// widgets. The number pattern formatter used for such texts is tested separately, without the
// fixture.
class Catalog final : public Quenby::Purchases::IPurchasesFacade {
public:
    [[nodiscard]] bool IsInitializedSuccess() const override { return true; }
    bool InitializePurchase(std::string_view, std::string_view) override { return false; }
    [[nodiscard]] bool IsNonConsumablePurchased(std::string_view) const override { return false; }
    // Leaves the output untouched when the id is missing, which is how a test presents an unknown
    // product.
    bool TryGetProduct(std::string_view id, ProductData& product) const override {
        auto found = products.find(std::string(id));
        if (found == products.end()) {
            return false;
        }
        product = found->second;
        return true;
    }
    bool TryGetProductPayouts(std::string_view id, ProductPayoutsData& out) const override {
        auto found = payouts.find(std::string(id));
        if (found == payouts.end()) {
            return false;
        }
        out = found->second;
        return true;
    }
    bool TryConvert(const Quenby::Purchases::ProductPayoutData&, project::Rewards::RewardEntityData&,
                    std::string&) const override {
        return false;
    }
    // Filled directly by the tests. The two maps are independent, so an id can have payouts
    // without having a product, as the payouts test needs.
    std::map<std::string, ProductData> products;
    std::map<std::string, ProductPayoutsData> payouts;
};

// The product reads "pack" and compares it with "reference". A widget entry of "." stands for the
// object itself, since the widgets sit on the same root. The two quantity lines spell their
// subtype "hard" and "Hard" and both take payouts marked "Hard", so letter case does not matter.
// Only the second has a format of its own, with one decimal.
constexpr const char* ProductTemplate = R"({"name": "product", "components": [
    {"type": "UIIAPDiscountedProduct", "fields": {"productId": "pack", "discountedProductId": "reference",
        "button": "buy", "widgets": ["."], "payoutsWidgets": ["."], "discountedWidgets": ["."]}},
    {"type": "UIInfoIapItemWidget", "fields": {"titleText": "title", "priceText": "buy/price"}},
    {"type": "UIDiscountIapItemWidget", "fields": {"discountPriceText": "old", "discountSizeText": "size"}},
    {"type": "UIRewardsPayoutsWidget", "fields": {"rewardsItems": ["gems", "more_gems", "no_ads"]}}],
  "children": [
    {"name": "title", "components": [{"type": "Text", "fields": {"text": "template title"}}]},
    {"name": "old", "components": [{"type": "Text"}]},
    {"name": "size", "components": [{"type": "Text"}]},
    {"name": "buy", "components": [{"type": "Button"}],
     "children": [{"name": "price", "components": [{"type": "Text", "fields": {"text": "template price"}}]}]},
    {"name": "gems", "components": [{"type": "Text", "fields": {"text": "0"}},
        {"type": "UIQuantityRewardPayoutItem", "fields": {"payoutType": 1, "subtype": "hard", "rewardsAmountText": "gems"}}]},
    {"name": "more_gems", "components": [{"type": "Text", "fields": {"text": "0"}},
        {"type": "UIQuantityRewardPayoutItem", "fields": {"payoutType": 1, "subtype": "Hard", "rewardsAmountText": "more_gems", "rewardsFormat": "x{0:F1}"}}]},
    {"name": "no_ads", "components": [{"type": "UIContainsRewardPayoutItem", "fields": {"payoutType": 2, "subtype": "no_ads"}}]}]})";

class PurchaseWidgetsTest : public ::testing::Test {
protected:
    PurchaseWidgetsTest() {
        // Set before the layout update below, which needs a screen size to work with.
        _draw.MainCamera().SetScreenSize({1080.0f, 1920.0f});
        // Both sets of component types are registered before the template is instantiated, because
        // it names its components by type.
        platform::RegisterUiComponents(_registry, _injectors);
        Quenby::Purchases::UI::RegisterPurchasesUiComponents(_registry);
        _ui.UpdateLayout();
        auto parsed = platform::Template::Parse(ProductTemplate, "test/product");
        platform::Templates templates(_registry);
        _root = templates.Instantiate(*parsed, _scene, &_canvas.GetGameObject(), nullptr);
        // Null if the component was not created, which the first test asserts against before using
        // it.
        _product = _root->GetComponent<Quenby::Purchases::UI::UIIAPDiscountedProduct>();
    }

    // The path is relative to the template's root, so "buy/price" is the price inside the button.
    // The result is used unchecked, so the path has to exist in the template.
    [[nodiscard]] std::string TextOf(const char* path) const {
        return platform::FindPart<platform::Text>(*_root, path)->DisplayedText();
    }

    testing_support::FrameStepper _stepper;
    platform::InputSystem _input;
    platform::DrawQueue _draw;
    platform::SortingLayers _layers;
    platform::TextureCache _textures;
    // Both arguments name the same font, so neither can supply the euro sign.
    platform::TextSystem _text{FontWithoutEuro, FontWithoutEuro};
    platform::TweenManager _tweens{_stepper.Loop()};
    platform::ComponentRegistry _registry;
    platform::di::ComponentInjectors _injectors;
    // Takes references to the services above, so it has to be declared after them and is destroyed
    // before them.
    platform::UiSystem _ui{
        platform::UiServices{_stepper.Loop(), _input, _draw, _layers, _text, _textures, _tweens}};
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("purchases");
    platform::Canvas& _canvas = _ui.CreateCanvas(_scene, "Canvas");
    // Plain pointers into objects that belong to the scene. The fixture does not delete them.
    platform::GameObject* _root = nullptr;
    Quenby::Purchases::UI::UIIAPDiscountedProduct* _product = nullptr;
    Catalog _catalog;
};

TEST_F(PurchaseWidgetsTest, ThePriceIsTheLocalizedTextOnlyWhereTheFontCanDrawIt) {
    ASSERT_NE(_product, nullptr);
    struct Case {
        const char* localized;
        const char* iso;
        const char* shown;
    };
    // The font has the dollar sign, so the localized text is kept. It lacks the euro sign, so the
    // second case falls back to the text with the currency code. The currency field is the same in
    // both cases and so does not decide the choice.
    const Case cases[] = {{"$4.99", "USD 4.99", "$4.99"}, {"4.99 €", "4.99 EUR", "4.99 EUR"}};
    for (const Case& c : cases) {
        _catalog.products["pack"] = {
            "pack", Quenby::Purchases::EProductType::Consumable, "Gems", "", 4.99, "EUR", c.iso, c.localized};

        // The same widgets are refreshed on each pass, so the second case also shows that the
        // earlier price is replaced.
        _product->UpdateProductInfo(_catalog);

        EXPECT_EQ(TextOf("buy/price"), c.shown) << c.localized;
        EXPECT_EQ(TextOf("title"), "Gems");
    }
}

TEST_F(PurchaseWidgetsTest, AProductSoldAgainstAReferenceShowsTheOldPriceAndTheDiscount) {
    _catalog.products["pack"] = {
        "pack", Quenby::Purchases::EProductType::Consumable, "Pack", "", 2.99, "USD", "USD 2.99", "$2.99"};
    _catalog.products["reference"] = {
        "reference", Quenby::Purchases::EProductType::Consumable, "Ref", "", 5.99, "USD", "USD 5.99",
        "$5.99"};

    _product->UpdateProductInfo(_catalog);

    // The old price uses the text with the currency code, although the font could draw "$5.99".
    EXPECT_EQ(TextOf("old"), "USD 5.99");
    // (5.99 - 2.99) / 5.99 is about 0.5008, shown as a whole percentage with a minus sign. The
    // widget keeps the unrounded fraction, which is checked below.
    EXPECT_EQ(TextOf("size"), "-50%");
    auto* discount = _root->GetComponent<Quenby::Purchases::UI::UIDiscountIapItemWidget>();
    EXPECT_NEAR(discount->DiscountSize(), 0.5008f, 1e-4f);
}

TEST_F(PurchaseWidgetsTest, EachPayoutGoesToTheFirstFreeLineThatTakesItAndAnUnknownProductKeepsItsTexts) {
    ProductPayoutsData payouts;
    // Three payouts compete for two matching lines: 80 takes the first, 20 the second, and 5 finds
    // no free line and is not shown.
    payouts.Payouts = {{EProductPayoutType::Currency, "Hard", 80.0, ""},
                       {EProductPayoutType::Currency, "Hard", 20.0, ""},
                       {EProductPayoutType::Currency, "Hard", 5.0, ""}};
    _catalog.payouts["pack"] = payouts;

    _product->UpdateProductInfo(_catalog);

    EXPECT_EQ(TextOf("gems"), "80");
    EXPECT_EQ(TextOf("more_gems"), "x20.0");
    // No payout matches this line, so its object is switched off instead of showing a reward the
    // product does not contain.
    EXPECT_FALSE(_root->Find("no_ads")->ActiveSelf());
    // The catalog has payouts for "pack" but no product, so the payout lines are filled while
    // title and price keep the template's texts.
    EXPECT_EQ(TextOf("buy/price"), "template price");
    EXPECT_EQ(TextOf("title"), "template title");
}

TEST(NumberPatternTest, FormatsTheTemplatesPatterns) {
    struct Case {
        const char* pattern;
        double value;
        const char* expected;
    };
    // 2.5 becomes 3, so halves are not rounded to the even neighbour. The percent patterns
    // multiply by 100 first: 0.125 gives 12.5%, and 0.5008 gives 50.08, cut to 50% when no
    // decimals are asked for. Text around the placeholder is kept, and a pattern without one comes
    // back unchanged.
    const Case cases[] = {{"{0:F0}", 80.0, "80"},       {"{0:F0}", 2.5, "3"},
                          {"x{0:F2}", 1.25, "x1.25"},   {"-{0:0%}", 0.5008, "-50%"},
                          {"{0:0.#%}", 0.125, "12.5%"}, {"{0:N0}", 1234567.0, "1,234,567"},
                          {"{0}", 1.5, "1.5"},          {"plain", 3.0, "plain"}};
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumberPattern(c.pattern, c.value), c.expected) << c.pattern;
    }
}

}  // namespace
}  // namespace purchase_widgets_tests
