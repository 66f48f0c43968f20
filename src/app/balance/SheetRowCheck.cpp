#include "app/balance/SheetRowCheck.h"

#include <cmath>

#include <fmt/format.h>

namespace Quenby::BalanceSheets {
namespace {

// Whole bounds read as written in a sheet, "0 .. 1000000", never in exponent form.
std::string Bound(double value) {
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        return fmt::format("{}", static_cast<long long>(value));
    }
    return fmt::format("{}", value);
}

}  // namespace

// Compared as double, which holds every int and float exactly.
void SheetRowCheck::CheckRange(std::string_view field, double value, const std::string& shown, double min,
                               double max, bool whole) {
    if (!std::isfinite(value)) {
        Fail(field, shown + " is not a finite number");
    } else if (whole && value != std::trunc(value)) {
        Fail(field, shown + " is not a whole number");
    } else if (value < min || value > max) {
        Fail(field, fmt::format("{} is outside {} .. {}", shown, Bound(min), Bound(max)));
    }
}

void SheetRowCheck::Fail(std::string_view field, std::string reason) {
    _problems.push_back({std::string(field), std::move(reason)});
}

}  // namespace Quenby::BalanceSheets
