// The texts of a product: normalised titles, prices written with an ISO code, currency symbols, and the
// products built from the store's answer and from the catalog.
#include "monetization/purchases/catalog/IapProductDataParser.h"

#include <gtest/gtest.h>

#include <string>

#include "monetization/purchases/catalog/ApplePriceTiers.h"
#include "monetization/purchases/catalog/ProductDataExtensions.h"

namespace Quenby::Purchases::Catalog {
namespace {

// Checks the catalog's text and price rules, mostly as tables of inputs and expected results. The
// first tests call the parser and the Apple tier table directly. The last one goes through the
// conversions that build products from a store answer or a catalog item, where the same price and
// text forms turn up again in the finished product. Table rows print their input or expected text
// on failure, which tells which row broke.
TEST(IapProductDataParserTest, TitlesLoseOnlyTheirTrailingBalancedGroup) {
    // The group removed is the one closed by the final parenthesis. In Box (big (Game Name)) that
    // is the outer group, so the inner one goes with it. The space before the group stays, and a
    // closing parenthesis without a partner leaves the title unchanged.
    const struct {
        std::string title;
        std::string normalized;
    } cases[] = {
        {"Gem Pack (Brevok)", "Gem Pack "},
        {"Box (big) (Game Name)", "Box (big) "},
        {"Box (big (Game Name))", "Box "},
        {"Plain title", "Plain title"},
        {"Unbalanced)", "Unbalanced)"},
        {"(Brevok)", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IapProductDataParser::GetNormalizedTitle(c.title), c.normalized) << c.title;
    }
}

TEST(IapProductDataParserTest, PricesAreWrittenWithTheirCodeAndLocalizedTextsWithSymbols) {
    // Gives a decimal comma, two decimals and the code after the amount, as in 4,99 USD; the
    // invariant culture puts the code first.
    const PriceCulture decimalComma{',', 2, false};
    // A whole amount loses its decimals, so 199 gives USD 199, while 0.5 is filled up to USD 0.50.
    // The flag decides only on the gap between code and amount, and thousands are not grouped:
    // 1234.5 gives EUR1234.50.
    const struct {
        double price;
        std::string code;
        bool spaces;
        PriceCulture culture;
        std::string text;
    } prices[] = {
        {199, "USD", true, PriceCulture::Invariant(), "USD 199"},
        {4.99, "USD", true, PriceCulture::Invariant(), "USD 4.99"},
        {0.5, "USD", true, PriceCulture::Invariant(), "USD 0.50"},
        {1234.5, "EUR", false, PriceCulture::Invariant(), "EUR1234.50"},
        {4.99, "USD", true, decimalComma, "4,99 USD"},
    };
    for (const auto& c : prices) {
        EXPECT_EQ(IapProductDataParser::GetPriceText(c.price, c.code, c.spaces, c.culture), c.text) << c.text;
    }
    EXPECT_EQ(IapProductDataParser::GetLocalizedPriceText("4.99 EUR", 4.99), "4.99 \u20ac");
    // Each occurrence of a code is replaced, not just the first, and the rest of the text stays as
    // it was.
    EXPECT_EQ(IapProductDataParser::GetLocalizedPriceText("USD 1 or USD 2", 1), "$ 1 or $ 2");
    EXPECT_EQ(IapProductDataParser::GetLocalizedPriceText("", 2.5), "2.50 $");
    EXPECT_EQ(IapProductDataParser::ReplaceCurrencySymbols("1 GBP, 2 JPY"), "1 \u00a3, 2 \u00a5");
}

TEST(ApplePriceTiersTest, TiersCostTheirRoundedDollarsLessACent) {
    // Tiers rise by one dollar up to 50 (49.99) and by five from there to 60: 51 costs 54.99 and
    // 60 costs 99.99. The last tier is 87, and numbers on either side of the table, here 88 and
    // -1, cost 0.
    const struct {
        int tier;
        double dollars;
    } tiers[] = {{0, 0.0},     {1, 0.99},    {49, 48.99},  {50, 49.99},  {51, 54.99},
                 {60, 99.99},  {63, 124.99}, {69, 174.99}, {76, 239.99}, {77, 249.99},
                 {81, 449.99}, {82, 499.99}, {87, 999.99}, {88, 0.0},    {-1, 0.0}};
    for (const auto& c : tiers) {
        EXPECT_NEAR(ApplePriceTiers::ActualDollarsForAppleTier(c.tier), c.dollars, 1e-9) << c.tier;
    }
}

TEST(ProductDataExtensionsTest, StoreProductsFallBackOnTheIdAndUsdAndCatalogItemsOnTheirPlatformsPrice) {
    platform::BillingProduct store;
    // Type 7 and payout type 5 are not known values, so they must become Unknown and Other rather
    // than be cast through. Only the price is set in the metadata, which brings out the fallbacks
    // for title and currency.
    store.definition = {"gems", 7, {{5, "Hard", 80, ""}, {1, "Hard", 10, ""}}};
    store.metadata.localizedPrice = 2;

    const ProductData fromStore = ProductDataExtensions::ToProductData(store);
    const ProductPayoutsData payouts = ProductDataExtensions::ToProductPayoutsData(store.definition.payouts);

    EXPECT_EQ(fromStore.Title, "gems");
    EXPECT_EQ(fromStore.ProductType, EProductType::Unknown);
    EXPECT_EQ(fromStore.CurrencyIsoCode, "USD");
    EXPECT_EQ(fromStore.PriceText, "USD 2");
    // The localized text keeps two decimals, where PriceText writes the same amount as USD 2.
    EXPECT_EQ(fromStore.LocalizedPriceText, "2.00 $");
    ASSERT_EQ(payouts.Payouts.size(), 2u);
    EXPECT_EQ(payouts.Payouts[0].Type, EProductPayoutType::Other);
    EXPECT_EQ(payouts.Payouts[1].Type, EProductPayoutType::Currency);

    platform::BillingCatalogItem item;
    item.id = "no_ads";
    item.type = 1;
    // The two prices differ on purpose: tier 50 is 49.99 and the Google price is 3.99, so each
    // result shows which field it came from. Without a platform argument the Google price is used.
    item.applePriceTier = 50;
    item.googlePrice = 3.99;
    const ProductData elsewhere = ProductDataExtensions::ToProductData(item, "USD");
    const ProductData apple = ProductDataExtensions::ToProductData(item, "USD", ECatalogPricePlatform::Apple);

    EXPECT_EQ(elsewhere.Title, "no_ads");
    EXPECT_DOUBLE_EQ(elsewhere.Price, 3.99);
    EXPECT_EQ(elsewhere.PriceText, "USD 3.99");
    EXPECT_EQ(elsewhere.LocalizedPriceText, "$3.99");
    EXPECT_DOUBLE_EQ(apple.Price, 49.99);
}

}  // namespace
}  // namespace Quenby::Purchases::Catalog
