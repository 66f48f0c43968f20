// The main menu's banner as a window of its queue ("banner"): once per menu entry it shows the
// banner "main_menu" when none is up, banners are configured and on in the balance, and the
// campaign has reached the banner's first level. It never holds the queue and never hides the
// banner: a shown banner stays for the run until the no-ads flag hides it. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "monetization/ads/core/AdsController.h"
#include "monetization/ads/interstitial/AdsConfig.h"
#include "monetization/ads/interstitial/AdsGameSeams.h"
#include "platform/di/Inject.h"

namespace brevok::Modules::Ads {

class ShowBannerService final {
public:
    static constexpr const char* BannerPlacement = "main_menu";

    using Inject = platform::di::Inject<Dravik::Ads::AdsController&, IAdsGameProgress&, AdsConfig&>;
    ShowBannerService(Dravik::Ads::AdsController& advertisement, IAdsGameProgress& progress,
                      AdsConfig& config)
        : _advertisement(advertisement), _progress(progress), _config(config) {}
    ShowBannerService(const ShowBannerService&) = delete;
    ShowBannerService& operator=(const ShowBannerService&) = delete;

    [[nodiscard]] const std::string& WindowOrderId() const { return _windowOrderId; }
    [[nodiscard]] bool BreakTheQueueOnShow() const { return false; }
    [[nodiscard]] bool IsEnabled() const { return _advertisement.IsBannerEnabled(); }
    [[nodiscard]] bool ShouldShowWindow(std::string_view placement) const;
    // Shows the banner when ready, then calls completed at once.
    void RequestShowWindow(std::function<void()> completed, std::string_view placement);

private:
    [[nodiscard]] bool IsReadyToShow() const;
    [[nodiscard]] bool ShouldShowBanner(int level) const;

    Dravik::Ads::AdsController& _advertisement;
    IAdsGameProgress& _progress;
    AdsConfig& _config;
    std::string _windowOrderId = "banner";
};

}  // namespace brevok::Modules::Ads
