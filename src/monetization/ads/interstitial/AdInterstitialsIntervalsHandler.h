// Keeps the pacing timestamps: an interstitial or rewarded ad stamps its kind when it starts and
// again when it finishes, so cooldowns count from the end of the last ad; spending the skip
// currency instead of an ad stamps the skip time. Other ad kinds are ignored. Eager; main thread.
#pragma once

#include "monetization/ads/core/AdsController.h"
#include "monetization/ads/interstitial/AdsGameSeams.h"
#include "monetization/ads/interstitial/AdsIntervalsAndTimestampsData.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Modules::Ads {

class AdInterstitialsIntervalsHandler final : public platform::di::IInitializable,
                                              public platform::di::IDisposable {
public:
    using Inject =
        platform::di::Inject<Dravik::Ads::AdsController&, AdsIntervalsAndTimestampsData&, IAdsSkipitSource&>;
    AdInterstitialsIntervalsHandler(Dravik::Ads::AdsController& advertisement,
                                    AdsIntervalsAndTimestampsData& timestamps, IAdsSkipitSource& skipits)
        : _advertisement(advertisement), _timestamps(timestamps), _skipits(skipits) {}
    AdInterstitialsIntervalsHandler(const AdInterstitialsIntervalsHandler&) = delete;
    AdInterstitialsIntervalsHandler& operator=(const AdInterstitialsIntervalsHandler&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void Stamp(Dravik::Ads::EAdType type);

    Dravik::Ads::AdsController& _advertisement;
    AdsIntervalsAndTimestampsData& _timestamps;
    IAdsSkipitSource& _skipits;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Modules::Ads
