// Price texts and the balance of all currencies, for the widgets of many features.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Quenby::Currencies {

class CurrencyManager;

class CurrencyHelper {
public:
    // Grouped thousands, no decimals ("12,345").
    [[nodiscard]] static std::string FormatPrice(int price);
    [[nodiscard]] static std::string FormatPrice(double price);
    // Below 1000 the plain number; from 1000 the short form with "k" ("1.5k", "1.23k", "2k").
    [[nodiscard]] static std::string FormatPriceWithK(int price);
    [[nodiscard]] static std::string FormatPriceWithK(float price);
    // True when the two differ by less than the smallest positive float.
    [[nodiscard]] static bool IsEqual(double a, double b);
    // amount truncated toward zero, held to the 64-bit range; 0 for NaN. Every cast of an amount
    // to a whole number goes through here, so no amount can overflow it.
    [[nodiscard]] static std::int64_t WholeUnits(double amount);
    // Every currency's amount rounded down, in creation order.
    [[nodiscard]] static std::vector<std::pair<std::string, std::int64_t>> GetCurrentBalance(
        CurrencyManager& manager);
};

}  // namespace Quenby::Currencies
