// An offer's duration, cooldown and repeat rule, in whole minutes. A disabled duration makes a
// flash offer (no display period after its popup); an infinite one never runs out.
#pragma once

#include "offers/core/EOfferRepeatType.h"

namespace brevok::OfferSystem {

class OfferLifecycleConfig {
public:
    static constexpr int DEFAULT_DURATION = 0;
    static constexpr int INFINITE_DURATION = -1;

    [[nodiscard]] Configs::EOfferRepeatType RepeatType() const { return _repeatType; }
    [[nodiscard]] bool IsDurationEnabled() const { return _isDurationEnabled; }
    [[nodiscard]] bool IsInfiniteDuration() const { return _isInfiniteDuration; }
    // 0 when the duration is disabled or infinite, else the stored minutes.
    [[nodiscard]] int Duration() const;
    // The minutes as stored, whatever the flags say.
    [[nodiscard]] int StoredDuration() const { return _duration; }
    [[nodiscard]] int Cooldown() const { return _cooldown; }
    // Enabled and not infinite: a countdown can be shown.
    [[nodiscard]] bool ShouldShowDuration() const { return _isDurationEnabled && !_isInfiniteDuration; }

    void Setup(bool isDurationEnabled, bool isInfiniteDuration, int duration, int cooldown,
               Configs::EOfferRepeatType repeatType);

    // A duration below 0 that is not the infinite marker of an infinite duration.
    [[nodiscard]] static bool IsBadDuration(int duration, bool isInfiniteDuration);

    friend bool operator==(const OfferLifecycleConfig&, const OfferLifecycleConfig&) = default;

private:
    Configs::EOfferRepeatType _repeatType = Configs::EOfferRepeatType::NONE;
    bool _isDurationEnabled = false;
    bool _isInfiniteDuration = false;
    int _duration = DEFAULT_DURATION;
    int _cooldown = 0;
};

}  // namespace brevok::OfferSystem
