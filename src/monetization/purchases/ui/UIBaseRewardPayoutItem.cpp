/*
 * Decides whether a payout line accepts a payout; an empty subtype or data on the line matches
 * anything.
 */
#include "monetization/purchases/ui/UIBaseRewardPayoutItem.h"

#include <algorithm>
#include <cctype>

namespace Quenby::Purchases::UI {
namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    // Sizes are compared first because std::equal reads as many characters from b as a has. The
    // casts keep negative char values out of std::tolower, where they are undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

bool UIBaseRewardPayoutItem::ContainsPayout(const ProductPayoutData& payout) const {
    return payout.Type == _payoutType && (_subtype.empty() || EqualsIgnoringCase(payout.SubType, _subtype)) &&
           (_data.empty() || EqualsIgnoringCase(payout.Data, _data));
}

}  // namespace Quenby::Purchases::UI
