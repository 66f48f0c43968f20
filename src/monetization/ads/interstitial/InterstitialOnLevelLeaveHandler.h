// Files the interstitial request when the player leaves a level, with the current mode's leave
// placement ("game/level_leave" in the campaign). Eager; main thread only.
#pragma once

#include "monetization/ads/interstitial/AdsGameSeams.h"
#include "monetization/ads/interstitial/ShowInterstitialOnLevelLoadService.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Modules::Ads {

// Connects the level-leave event to the request service and keeps no state beyond its
// subscription. Nothing is filed before Initialize or after Dispose.
class InterstitialOnLevelLeaveHandler final : public platform::di::IInitializable,
                                              public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<IAdsLevelLeaveSource&, ShowInterstitialOnLevelLoadService&>;
    InterstitialOnLevelLeaveHandler(IAdsLevelLeaveSource& levelLeave,
                                    ShowInterstitialOnLevelLoadService& requests)
        : _levelLeave(levelLeave), _requests(requests) {}
    // Not copyable, because the subscribed lambda captures this and would keep pointing at the
    // original object.
    InterstitialOnLevelLeaveHandler(const InterstitialOnLevelLeaveHandler&) = delete;
    InterstitialOnLevelLeaveHandler& operator=(const InterstitialOnLevelLeaveHandler&) = delete;

    void Initialize() override {
        _subscriptions.Add(_levelLeave.LevelLeft, [this] {
            // The placement is asked for when the event fires, not when subscribing, so it follows
            // the game mode of the level being left.
            _requests.AddRequestToShow(_levelLeave.LevelLeaveInterstitialPlacement());
        });
    }
    // Drops the lambda that holds this, so a LevelLeft raised later no longer reaches the handler.
    void Dispose() override { _subscriptions.Clear(); }

private:
    IAdsLevelLeaveSource& _levelLeave;
    ShowInterstitialOnLevelLoadService& _requests;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Modules::Ads
