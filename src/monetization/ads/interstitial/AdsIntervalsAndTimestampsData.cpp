#include "monetization/ads/interstitial/AdsIntervalsAndTimestampsData.h"

#include <cmath>

namespace brevok::Modules::Ads {
namespace {

// The larger of two times; a value that is not a number never wins over a number.
double Later(double a, double b) {
    if (std::isnan(a)) {
        return b;
    }
    if (std::isnan(b)) {
        return a;
    }
    return a > b ? a : b;
}

}  // namespace

double AdsIntervalsAndTimestampsData::LastAdTimestamp() const {
    return Later(_lastInterstitial, _lastRewarded);
}

double AdsIntervalsAndTimestampsData::LastActionTimestamp() const {
    return Later(LastAdTimestamp(), _lastSkipit);
}

}  // namespace brevok::Modules::Ads
