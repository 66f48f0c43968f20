// The 88 Apple price tiers (0..87) and their prices in dollars: tier 0 is free, the others cost their
// rounded amount minus one cent (tier 50 costs 49.99, 63 costs 124.99, 87 costs 999.99).
#pragma once

namespace Quenby::Purchases::Catalog {

class ApplePriceTiers final {
public:
    static constexpr int TierCount = 88;

    [[nodiscard]] static bool IsValidTier(int tier) { return tier >= 0 && tier < TierCount; }
    // The tier's rounded dollars (0, 1, 2, ..., 1000); 0 for a tier outside 0..87.
    [[nodiscard]] static int RoundedDollarsForAppleTier(int tier);
    // The tier's price (rounded dollars minus 0.01, 0 for tier 0); 0 for a tier outside 0..87, which the
    // catalog refuses on loading.
    [[nodiscard]] static double ActualDollarsForAppleTier(int tier);
};

}  // namespace Quenby::Purchases::Catalog
