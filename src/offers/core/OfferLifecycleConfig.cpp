/*
 * Stores an offer's timing values exactly as given and interprets them only on reading, so a
 * duration has to be tested with IsBadDuration before it goes into Setup.
 */
#include "offers/core/OfferLifecycleConfig.h"

namespace brevok::OfferSystem {

int OfferLifecycleConfig::Duration() const {
    if (!_isDurationEnabled || _isInfiniteDuration) {
        return 0;
    }
    return _duration;
}

void OfferLifecycleConfig::Setup(bool isDurationEnabled, bool isInfiniteDuration, int duration, int cooldown,
                                 Configs::EOfferRepeatType repeatType) {
    _isDurationEnabled = isDurationEnabled;
    _isInfiniteDuration = isInfiniteDuration;
    _duration = duration;
    _cooldown = cooldown;
    _repeatType = repeatType;
}

bool OfferLifecycleConfig::IsBadDuration(int duration, bool isInfiniteDuration) {
    // -1 passes only with the infinite flag: (-1, true) is accepted, while (-1, false) and (-5,
    // true) are bad.
    return duration < 0 && !(isInfiniteDuration && duration == INFINITE_DURATION);
}

}  // namespace brevok::OfferSystem
