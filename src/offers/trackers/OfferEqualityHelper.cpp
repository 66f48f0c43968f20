/*
 * Converts comparison operators to and from their names, applies them to two ints, and narrows a
 * double to an int without overflow.
 */
#include "offers/trackers/OfferEqualityHelper.h"

#include <cmath>
#include <limits>

namespace brevok::OfferSystem {

std::string_view EOfferEqualityOperatorName(EOfferEqualityOperator op) {
    switch (op) {
        case EOfferEqualityOperator::NONE:
            return "NONE";
        case EOfferEqualityOperator::MIN:
            return "MIN";
        case EOfferEqualityOperator::MAX:
            return "MAX";
        case EOfferEqualityOperator::EQUAL:
            return "EQUAL";
    }
    return "";
}

std::optional<EOfferEqualityOperator> ParseOfferEqualityOperator(std::string_view name) {
    // The names come from the switch above, so a new operator needs both a case there and an entry
    // in this list to be parsed.
    for (EOfferEqualityOperator op : {EOfferEqualityOperator::NONE, EOfferEqualityOperator::MIN,
                                      EOfferEqualityOperator::MAX, EOfferEqualityOperator::EQUAL}) {
        if (EOfferEqualityOperatorName(op) == name) {
            return op;
        }
    }
    return std::nullopt;
}

bool OfferEqualityHelper::IsSatisfied(int income, int target, EOfferEqualityOperator op) {
    switch (op) {
        case EOfferEqualityOperator::MIN:
            return income >= target;
        case EOfferEqualityOperator::MAX:
            return income <= target;
        case EOfferEqualityOperator::EQUAL:
            return income == target;
        case EOfferEqualityOperator::NONE:
            return false;
    }
    return false;
}

int OfferEqualityHelper::WholePart(double value) {
    // NaN has to be caught first: it fails both range checks below and would reach the cast, which
    // is undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    const double whole = std::trunc(value);
    // Clamping comes before the cast for the same reason. With a 32-bit int, 2.9 gives 2, -2.9
    // gives -2 and 3e9 gives 2147483647.
    if (whole >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (whole <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(whole);
}

}  // namespace brevok::OfferSystem
