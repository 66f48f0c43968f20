// When the last interstitial, the last rewarded ad and the last skip-currency use happened, in real
// seconds since the app started (unscaled). All start at 0, so every cooldown also runs from the
// start of the app. Memory only; main thread only.
#pragma once

#include "platform/core/Clock.h"
#include "platform/di/Inject.h"
#include "platform/loop/FrameLoop.h"

namespace brevok::Modules::Ads {

class AdsIntervalsAndTimestampsData final {
public:
    using Inject = platform::di::Inject<platform::FrameLoop&>;
    explicit AdsIntervalsAndTimestampsData(platform::FrameLoop& loop) : _clock(loop.GetClock()) {}
    AdsIntervalsAndTimestampsData(const AdsIntervalsAndTimestampsData&) = delete;
    AdsIntervalsAndTimestampsData& operator=(const AdsIntervalsAndTimestampsData&) = delete;

    [[nodiscard]] double LastInterstitialShowingTimestamp() const { return _lastInterstitial; }
    [[nodiscard]] double LastRewardedShowingTimestamp() const { return _lastRewarded; }
    [[nodiscard]] double LastSkipitsUsingTimestamp() const { return _lastSkipit; }
    [[nodiscard]] double CurrentTime() const { return _clock.RealtimeSinceStartup(); }
    // The later of the last interstitial and the last rewarded ad.
    [[nodiscard]] double LastAdTimestamp() const;
    // The later of the last ad and the last skip-currency use.
    [[nodiscard]] double LastActionTimestamp() const;
    [[nodiscard]] double GetTimeFromLastAd() const { return CurrentTime() - LastAdTimestamp(); }
    [[nodiscard]] double GetTimeFromLastAction() const { return CurrentTime() - LastActionTimestamp(); }

    void UpdateLastInterstitialShowingTimestamp() { _lastInterstitial = CurrentTime(); }
    void UpdateLastRewardedShowingTimestamp() { _lastRewarded = CurrentTime(); }
    void UpdateLastSkipitsUsingTimestamp() { _lastSkipit = CurrentTime(); }

private:
    const platform::Clock& _clock;
    double _lastInterstitial = 0.0;
    double _lastRewarded = 0.0;
    double _lastSkipit = 0.0;
};

}  // namespace brevok::Modules::Ads
