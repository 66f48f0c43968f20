// The texts of a product: its normalised store title, its price written with an ISO code, and its localized
// price text with the known currency codes replaced by their symbols. Plain functions of plain values.
#pragma once

#include <string>
#include <string_view>

namespace Quenby::Purchases::Catalog {

// How the device writes an amount of money: decimal separator, decimals and where the currency goes.
struct PriceCulture {
    char decimalSeparator = '.';
    int decimalDigits = 2;
    bool symbolFirst = true;

    // The invariant culture: "USD 4.99".
    [[nodiscard]] static PriceCulture Invariant() { return {}; }
};

class IapProductDataParser final {
public:
    static constexpr std::string_view DefaultCurrencyCode = "USD";

    // The title without its trailing balanced parenthesised group: "Box (big) (Game Name)" gives
    // "Box (big) "; a title not ending with ")" or with unbalanced parentheses stays as it is.
    [[nodiscard]] static std::string GetNormalizedTitle(std::string_view title);
    // The price as currency with the code as symbol (one space either side when withSpaces), no group
    // separator, no decimals for a whole price, trimmed: 199 gives "USD 199", 4.99 gives "USD 4.99".
    [[nodiscard]] static std::string GetPriceText(double price, std::string_view currencyCode,
                                                  bool withSpaces,
                                                  const PriceCulture& culture = PriceCulture::Invariant());
    // Every "USD", "EUR", "JPY" and "GBP" in the text replaced by "$", "€", "¥" and "£", in that order.
    [[nodiscard]] static std::string ReplaceCurrencySymbols(std::string_view text);
    // The store's localized price text, or the price written "{0:F} USD" when it is empty, with symbols.
    [[nodiscard]] static std::string GetLocalizedPriceText(std::string_view storeText, double price);
};

}  // namespace Quenby::Purchases::Catalog
