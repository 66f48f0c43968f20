/*
 * Turns raw titles, prices and currency codes into display strings. A price is first written with
 * an ISO code, and the code is swapped for its symbol only where a localized text is wanted, so
 * formatting and symbols stay separate steps. Nothing here keeps state between calls.
 */
#include "monetization/purchases/catalog/IapProductDataParser.h"

#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>

namespace Quenby::Purchases::Catalog {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> CurrencySymbols = {
    {{"USD", "$"}, {"EUR", "\u20ac"}, {"JPY", "\u00a5"}, {"GBP", "\u00a3"}}};

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::string IapProductDataParser::GetNormalizedTitle(std::string_view title) {
    if (title.empty() || title.back() != ')') {
        return std::string(title);
    }
    int depth = 0;
    // The title ends with ")", so depth is 1 after the first step and returns to 0 at the bracket
    // that matches it. In "Box (Game (EU))" depth goes 1, 2, 1, 0, and the cut falls before
    // "(Game", leaving "Box ".
    for (std::size_t i = title.size(); i-- > 0;) {
        if (title[i] == ')') {
            ++depth;
        } else if (title[i] == '(') {
            --depth;
        }
        if (depth == 0) {
            return std::string(title.substr(0, i));
        }
    }
    return std::string(title);
}

std::string IapProductDataParser::GetPriceText(double price, std::string_view currencyCode, bool withSpaces,
                                               const PriceCulture& culture) {
    const std::string symbol = withSpaces ? " " + std::string(currencyCode) + " " : std::string(currencyCode);
    const int decimals = std::fmod(price, 1.0) == 0.0 ? 0 : culture.decimalDigits;
    std::string number = fmt::format("{:.{}f}", price, decimals);
    if (culture.decimalSeparator != '.') {
        for (char& c : number) {
            if (c == '.') {
                c = culture.decimalSeparator;
            }
        }
    }
    // With withSpaces the code has a space on both sides, and trimming drops the outer one, so
    // either order leaves one between: "USD 4.99" or "4.99 USD".
    return Trim(culture.symbolFirst ? symbol + number : number + symbol);
}

std::string IapProductDataParser::ReplaceCurrencySymbols(std::string_view text) {
    std::string result(text);
    for (const auto& [code, symbol] : CurrencySymbols) {
        for (std::size_t at = result.find(code); at != std::string::npos;
             at = result.find(code, at + symbol.size())) {
            result.replace(at, code.size(), symbol);
        }
    }
    return result;
}

std::string IapProductDataParser::GetLocalizedPriceText(std::string_view storeText, double price) {
    if (storeText.empty()) {
        // Two decimals even for a whole price, unlike GetPriceText: 5 gives "5.00 USD" and then
        // "5.00 $".
        return ReplaceCurrencySymbols(fmt::format("{:.2f} {}", price, DefaultCurrencyCode));
    }
    return ReplaceCurrencySymbols(storeText);
}

}  // namespace Quenby::Purchases::Catalog
