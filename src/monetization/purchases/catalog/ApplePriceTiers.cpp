/*
 * Turns an Apple price tier into dollars by indexing a fixed table in which the position is the
 * tier. The price lookup builds on the rounded one, which does the range check for both.
 */
#include "monetization/purchases/catalog/ApplePriceTiers.h"

#include <array>

namespace Quenby::Purchases::Catalog {
namespace {

// 1 a tier up to 50, then 5, 10 (with 125 and 175 between), 50 and 100 a tier.
constexpr std::array<int, ApplePriceTiers::TierCount> RoundedDollars = {
    0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,
    18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,
    36,  37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  55,  60,  65,
    70,  75,  80,  85,  90,  95,  100, 110, 120, 125, 130, 140, 150, 160, 170, 175, 180, 190,
    200, 210, 220, 230, 240, 250, 300, 350, 400, 450, 500, 600, 700, 800, 900, 1000};

}  // namespace

int ApplePriceTiers::RoundedDollarsForAppleTier(int tier) {
    return IsValidTier(tier) ? RoundedDollars[static_cast<std::size_t>(tier)] : 0;
}

double ApplePriceTiers::ActualDollarsForAppleTier(int tier) {
    const int rounded = RoundedDollarsForAppleTier(tier);
    // Tier 0 and tiers out of range both arrive as 0 and stay at 0.0 instead of -0.01; tier 51
    // rounds to 55 and gives 54.99.
    return rounded == 0 ? 0.0 : rounded - 0.01;
}

}  // namespace Quenby::Purchases::Catalog
