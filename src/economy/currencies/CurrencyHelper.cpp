/*
 * Turns amounts into display text and 64-bit whole numbers, keeping no state. Grouped prices are
 * rounded and then narrowed by WholeUnits, while the short form picks its decimals from how the
 * thousands round. The balance list walks the manager's currencies, which may create them on first
 * access.
 */
#include "economy/currencies/CurrencyHelper.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "app/formatting/NumberPattern.h"
#include "economy/currencies/CurrencyManager.h"

namespace Quenby::Currencies {
namespace {

// Fixed decimals with halves away from zero, as the game's number formats write them.
std::string Fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return fmt::format("{:.{}f}", std::round(value * scale) / scale, decimals);
}

// Rounding comes before WholeUnits truncates, so 12344.5 shows as "12,345", not "12,344".
std::string Grouped(double value) {
    return app::NumberPattern::FormatInteger(CurrencyHelper::WholeUnits(std::round(value)),
                                             app::NumberPattern::GroupedInteger);
}

}  // namespace

std::string CurrencyHelper::FormatPrice(int price) {
    return Grouped(price);
}

std::string CurrencyHelper::FormatPrice(double price) {
    return Grouped(price);
}

std::string CurrencyHelper::FormatPriceWithK(int price) {
    if (price < 1000) {
        return std::to_string(price);
    }
    // Smaller and negative prices have already returned as plain digits, so this call ends in the
    // "k" form.
    return FormatPriceWithK(static_cast<float>(price));
}

std::string CurrencyHelper::FormatPriceWithK(float price) {
    if (price < 1000.0f) {
        // "##.###": up to three decimals, no forced digit on either side of the point.
        std::string text = Fixed(price, 3);
        // With three decimals written, the loop stops at the point at the latest: "100.000"
        // becomes "100." and then "100".
        while (!text.empty() && text.back() == '0') {
            text.pop_back();
        }
        if (!text.empty() && text.back() == '.') {
            text.pop_back();
        }
        const bool negative = !text.empty() && text.front() == '-';
        std::string body = negative ? text.substr(1) : text;
        // 0.5 becomes ".5" and -0.5 becomes "-.5"; 0 leaves an empty text.
        if (body.rfind("0", 0) == 0) {
            body.erase(0, 1);
        }
        return negative && !body.empty() ? "-" + body : body;
    }
    const float k = price / 1000.0f;
    // Halves go to even in the default rounding mode: 1250 gives r1 1.2 and r2 1.25, which differ,
    // hence "1.25k"; 1500 gives 1.5 for both, hence "1.5k".
    const double r1 = std::nearbyint(static_cast<double>(k) * 10.0) / 10.0;
    if (std::fabs(r1 - std::floor(r1)) < std::numeric_limits<float>::denorm_min()) {
        return Fixed(r1, 0) + "k";
    }
    const double r2 = std::nearbyint(static_cast<double>(k) * 100.0) / 100.0;
    return Fixed(k, r2 == r1 ? 1 : 2) + "k";
}

bool CurrencyHelper::IsEqual(double a, double b) {
    return std::fabs(a - b) < std::numeric_limits<float>::denorm_min();
}

std::int64_t CurrencyHelper::WholeUnits(double amount) {
    // 2^63 is exact as a double; everything at or above it (and at or below -2^63) is held.
    constexpr double limit = 9223372036854775808.0;
    // NaN would pass both range tests below and reach a cast that is undefined for it.
    if (std::isnan(amount)) {
        return 0;
    }
    if (amount >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (amount <= -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(amount);
}

std::vector<std::pair<std::string, std::int64_t>> CurrencyHelper::GetCurrentBalance(
    CurrencyManager& manager) {
    std::vector<std::pair<std::string, std::int64_t>> balance;
    for (Currency* currency : manager.GetAvailableCurrencies()) {
        // Flooring first matters below zero: -0.5 is reported as -1, where truncation alone would
        // give 0.
        balance.emplace_back(currency->Id(), WholeUnits(std::floor(currency->Amount())));
    }
    return balance;
}

}  // namespace Quenby::Currencies
