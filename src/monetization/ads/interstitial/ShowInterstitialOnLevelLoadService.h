// The one pending interstitial request of the return to the main menu: result screens and the
// level's leave button file a placement while the battle is on screen (the last one wins; ignored
// while the remote switch "ads_show_interstitial_on_level_load" is off), and the bottom menu
// consumes it on entering its navigation node. One attempt uses the request up, whether pacing let
// an ad through or not. Memory only; main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "monetization/ads/interstitial/AdsInterstitialsRemoteConfig.h"
#include "monetization/ads/interstitial/InterstitialService.h"
#include "platform/di/Inject.h"

namespace brevok::Modules::Ads {

class ShowInterstitialOnLevelLoadService final {
public:
    using Inject = platform::di::Inject<AdsInterstitialsRemoteConfig&, InterstitialService&>;
    ShowInterstitialOnLevelLoadService(AdsInterstitialsRemoteConfig& interstitialsConfig,
                                       InterstitialService& interstitialService)
        : _interstitialsConfig(interstitialsConfig), _interstitialService(interstitialService) {}
    ShowInterstitialOnLevelLoadService(const ShowInterstitialOnLevelLoadService&) = delete;
    ShowInterstitialOnLevelLoadService& operator=(const ShowInterstitialOnLevelLoadService&) = delete;

    [[nodiscard]] const std::string& WindowOrderId() const { return _windowOrderId; }
    [[nodiscard]] bool BreakTheQueueOnShow() const { return false; }
    [[nodiscard]] bool IsShowRequested() const { return _isShowRequested; }
    [[nodiscard]] const std::string& Placement() const { return _placement; }

    // Files (or replaces) the pending request.
    void AddRequestToShow(std::string_view placement);
    // A request is pending, the remote switch is on and interstitials are configured.
    [[nodiscard]] bool ShouldShowWindow(std::string_view placement) const;
    // Tries the pending request and calls completed once it is over; at once with none pending.
    void RequestShowWindow(std::function<void()> completed, std::string_view placement);

private:
    [[nodiscard]] bool IsReadyToShow() const;

    AdsInterstitialsRemoteConfig& _interstitialsConfig;
    InterstitialService& _interstitialService;
    std::string _windowOrderId = "interstitial";
    std::string _placement;
    bool _isShowRequested = false;
};

}  // namespace brevok::Modules::Ads
