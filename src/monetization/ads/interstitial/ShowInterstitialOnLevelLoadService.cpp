/*
 * Keeps one pending interstitial request between AddRequestToShow and RequestShowWindow, which
 * hands the stored placement to the interstitial service and reports back through completed.
 */
#include "monetization/ads/interstitial/ShowInterstitialOnLevelLoadService.h"

#include <utility>

namespace brevok::Modules::Ads {

void ShowInterstitialOnLevelLoadService::AddRequestToShow(std::string_view placement) {
    if (!_interstitialsConfig.ShowInterstitialOnLevelLoad()) {
        return;
    }
    // Copied, since the caller's view may not outlive the call.
    _placement = std::string(placement);
    _isShowRequested = true;
}

bool ShowInterstitialOnLevelLoadService::ShouldShowWindow(std::string_view) const {
    return IsReadyToShow();
}

void ShowInterstitialOnLevelLoadService::RequestShowWindow(std::function<void()> completed,
                                                           std::string_view) {
    if (!IsReadyToShow()) {
        if (completed) {
            completed();
        }
        return;
    }
    // The request stays pending until the service reports the attempt over, then is cleared before
    // completed runs, so completed may file a new one.
    _interstitialService.TryShowInterstitial(_placement, [this, completed = std::move(completed)] {
        _isShowRequested = false;
        if (completed) {
            completed();
        }
    });
}

bool ShowInterstitialOnLevelLoadService::IsReadyToShow() const {
    return _isShowRequested && _interstitialsConfig.ShowInterstitialOnLevelLoad() &&
           _interstitialService.IsEnabled();
}

}  // namespace brevok::Modules::Ads
