// How numeric targets compare what the player has with what the condition asks for.
#pragma once

#include <optional>
#include <string_view>

namespace brevok::OfferSystem {

enum class EOfferEqualityOperator { NONE = 0, MIN = 10, MAX = 20, EQUAL = 30 };

// The member name; "" for a value that is no member.
[[nodiscard]] std::string_view EOfferEqualityOperatorName(EOfferEqualityOperator op);
// The member of that exact name; empty for any other text.
[[nodiscard]] std::optional<EOfferEqualityOperator> ParseOfferEqualityOperator(std::string_view name);

class OfferEqualityHelper {
public:
    // MIN: income >= target; MAX: income <= target; EQUAL: equal. NONE and any other value never hold.
    [[nodiscard]] static bool IsSatisfied(int income, int target, EOfferEqualityOperator op);
    // value cut toward zero, held within the int range (NaN gives 0).
    [[nodiscard]] static int WholePart(double value);
};

}  // namespace brevok::OfferSystem
