// The game's one entry point for rewards earned by watching an ad. A feature calls TryShowRewarded
// with its placement and a callback told whether to grant the reward; the service shows a rewarded
// ad, or an interstitial in its place when the remote switch is on and the last loaded interstitial
// pays at least as much, and reports rewarded-ad availability to the features.
//
// Every request gets exactly one answer: the first of success, failure or completion counts, and a
// request the adapter leaves open longer than the time limit (real seconds while the app is in the
// foreground; a full-screen ad normally sends the app to the background, which ends nothing) ends
// without a reward, after which a late reward is ignored. With rewarded ads not configured in this
// build the reward is granted at once, with no ad and no Completed.
//
// One per app (the project container); main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "monetization/ads/core/AdsController.h"
#include "monetization/ads/rewards/AdsRewardsRemoteConfig.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/loop/FrameLoop.h"

namespace brevok::Modules::Ads {

struct AdsRewardsSettings {
    // Real seconds in the foreground an accepted request may stay open.
    double requestTimeLimitSeconds = 120.0;
};

class AdsRewardsService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using RewardCallback = std::function<void(bool success)>;

    using Inject = platform::di::Inject<Dravik::Ads::AdsController&, AdsRewardsRemoteConfig&,
                                        AdsRewardsSettings&, platform::FrameLoop&>;
    AdsRewardsService(Dravik::Ads::AdsController& advertisement, AdsRewardsRemoteConfig& rewardsConfigs,
                      AdsRewardsSettings& settings, platform::FrameLoop& loop);
    AdsRewardsService(const AdsRewardsService&) = delete;
    AdsRewardsService& operator=(const AdsRewardsService&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Rewarded ads are configured in this build.
    [[nodiscard]] bool IsEnabled() const { return _advertisement.IsRewardedEnabled(); }
    // A rewarded ad is loaded now.
    [[nodiscard]] bool IsAvailable() const { return _advertisement.IsRewardedAvailable(); }
    // True when the request was served or granted at once; false (after callback(false)) when
    // nothing could be shown. The callback runs exactly once.
    bool TryShowRewarded(std::string_view placement, RewardCallback callback);

    platform::Event<> Loaded;
    platform::Event<> Started;
    platform::Event<> Finished;
    platform::Event<bool> Completed;
    platform::Event<bool> AvailabilityChanged;

private:
    struct Request {
        RewardCallback callback;
        bool isCompleted = false;
        platform::CancellationTokenSource watchdog;
    };

    [[nodiscard]] bool IsShowRealRewarded() const;
    [[nodiscard]] double RevenueOf(Dravik::Ads::EAdType type) const;
    void Complete(const std::shared_ptr<Request>& request, bool value);
    void CheckAvailability();
    platform::Task<void> WatchRequest(std::shared_ptr<Request> request, platform::CancellationToken token);

    Dravik::Ads::AdsController& _advertisement;
    AdsRewardsRemoteConfig& _rewardsConfigs;
    AdsRewardsSettings& _settings;
    platform::FrameLoop& _loop;
    std::map<Dravik::Ads::EAdType, Dravik::Ads::AdRevenueData> _revenueData;
    Dravik::Ads::EAdType _currentAdType = Dravik::Ads::EAdType::NONE;
    std::optional<bool> _lastAvailability;
    platform::CancellationTokenSource _lifetime;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Modules::Ads
