/*
 * Converts billing SDK records into the purchase code's own types. Both ToProductData overloads
 * fill the same fields: a store product brings its own price and texts, while a catalog item has
 * its price picked by platform and its price texts written from that. Raw type numbers go through
 * range-checked casts, and the string work is left to IapProductDataParser.
 */
#include "monetization/purchases/catalog/ProductDataExtensions.h"

#include "monetization/purchases/catalog/ApplePriceTiers.h"

namespace Quenby::Purchases::Catalog {

EProductType ProductDataExtensions::ToProductType(int type) {
    // Numbers 0 to 2 are cast as they are, so the values of EProductType must keep the numbering
    // of the catalog file.
    return type >= 0 && type <= 2 ? static_cast<EProductType>(type) : EProductType::Unknown;
}

EProductPayoutType ProductDataExtensions::ToPayoutType(int type) {
    // 0 takes the Other branch too, along with negative numbers and those above 3.
    return type >= 1 && type <= 3 ? static_cast<EProductPayoutType>(type) : EProductPayoutType::Other;
}

ProductData ProductDataExtensions::ToProductData(const platform::BillingProduct& product,
                                                 const PriceCulture& culture) {
    const platform::BillingProductMetadata& metadata = product.metadata;
    ProductData data;
    data.ProductId = product.definition.id;
    data.ProductType = ToProductType(product.definition.type);
    data.Title = IapProductDataParser::GetNormalizedTitle(
        metadata.localizedTitle.empty() ? product.definition.id : metadata.localizedTitle);
    data.Description = metadata.localizedDescription;
    data.Price = metadata.localizedPrice;
    data.CurrencyIsoCode = metadata.isoCurrencyCode.empty()
                               ? std::string(IapProductDataParser::DefaultCurrencyCode)
                               : metadata.isoCurrencyCode;
    // Uses the ISO code settled just above, so that step has to come first: an empty code and a
    // price of 4.99 give "USD 4.99".
    data.PriceText = IapProductDataParser::GetPriceText(data.Price, data.CurrencyIsoCode, true, culture);
    data.LocalizedPriceText =
        IapProductDataParser::GetLocalizedPriceText(metadata.localizedPriceText, data.Price);
    return data;
}

ProductData ProductDataExtensions::ToProductData(const platform::BillingCatalogItem& item,
                                                 std::string_view currencyCode,
                                                 ECatalogPricePlatform platform,
                                                 const PriceCulture& culture) {
    ProductData data;
    data.ProductId = item.id;
    data.ProductType = ToProductType(item.type);
    data.Title = item.title.empty() ? item.id : item.title;
    data.Description = item.description;
    // Tier 5 gives 4.99 on Apple; on the other platform the tier plays no part in the price.
    data.Price = platform == ECatalogPricePlatform::Apple
                     ? ApplePriceTiers::ActualDollarsForAppleTier(item.applePriceTier)
                     : item.googlePrice;
    data.CurrencyIsoCode = std::string(currencyCode);
    const std::string_view code = IapProductDataParser::DefaultCurrencyCode;
    data.PriceText = IapProductDataParser::GetPriceText(data.Price, code, true, culture);
    // Without spaces 4.99 is written "USD4.99" and becomes "$4.99"; a whole 5 becomes "$5".
    data.LocalizedPriceText = IapProductDataParser::ReplaceCurrencySymbols(
        IapProductDataParser::GetPriceText(data.Price, code, false, culture));
    return data;
}

ProductPayoutsData ProductDataExtensions::ToProductPayoutsData(
    const std::vector<platform::BillingPayoutDefinition>& payouts) {
    ProductPayoutsData data;
    data.Payouts.reserve(payouts.size());
    for (const platform::BillingPayoutDefinition& payout : payouts) {
        // The braces fill the payout by position, so their order must follow ProductPayoutData.
        data.Payouts.push_back({ToPayoutType(payout.type), payout.subtype, payout.quantity, payout.data});
    }
    return data;
}

}  // namespace Quenby::Purchases::Catalog
