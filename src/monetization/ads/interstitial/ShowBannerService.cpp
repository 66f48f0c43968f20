/*
 * Decides whether the banner may appear and shows it, with one readiness check behind both the
 * queue's question and the request itself.
 */
#include "monetization/ads/interstitial/ShowBannerService.h"

namespace brevok::Modules::Ads {

bool ShowBannerService::ShouldShowWindow(std::string_view) const {
    return IsReadyToShow();
}

void ShowBannerService::RequestShowWindow(std::function<void()> completed, std::string_view) {
    // Readiness may have changed since ShouldShowWindow, so it is tested again; completed runs
    // either way.
    if (IsReadyToShow()) {
        (void)_advertisement.TryShowBanner(BannerPlacement);
    }
    if (completed) {
        completed();
    }
}

bool ShowBannerService::IsReadyToShow() const {
    return !_advertisement.IsBannerShown() && ShouldShowBanner(_progress.AbsoluteLevelNum());
}

bool ShowBannerService::ShouldShowBanner(int level) const {
    return _advertisement.IsBannerEnabled() && _config.IsAdsBannerShowEnabled() &&
           level >= _config.AdsBannerShowFromLevel();
}

}  // namespace brevok::Modules::Ads
