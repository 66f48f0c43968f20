/*
 * Turns the campaign's win count into a cooldown from a sorted copy of the config's table,
 * refreshed by revision.
 */
#include "monetization/ads/interstitial/DynamicInterstitialAvailabilityStrategy.h"

#include <algorithm>

namespace brevok::Modules::Ads {

void DynamicInterstitialAvailabilityStrategy::Initialize() {
    SortTable();
}

int DynamicInterstitialAvailabilityStrategy::GetInterval(int wins) const {
    if (_sortedRevision != _config.DynamicInterstitialsRevision()) {
        SortTable();
    }
    // Highest first, so the first match is the nearest row: with rows at 30, 10 and 0, 12 wins
    // skip 30 and take 10.
    for (const AdsDynamicInterstitialData& row : _sortedData) {
        if (row.WinsCount() <= wins) {
            return row.Interval() == 0 ? -1 : row.Interval();
        }
    }
    return -1;
}

void DynamicInterstitialAvailabilityStrategy::SortTable() const {
    _sortedData = _config.AdsDynamicInterstitialsData();
    // Stable: of rows with equal win counts, the one listed first decides.
    std::stable_sort(_sortedData.begin(), _sortedData.end(),
                     [](const auto& a, const auto& b) { return a.WinsCount() > b.WinsCount(); });
    _sortedRevision = _config.DynamicInterstitialsRevision();
}

}  // namespace brevok::Modules::Ads
