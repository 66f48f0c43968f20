// The adapter of a build without an ad SDK: initialised at once, nothing enabled or available,
// every full-screen show refused with fail then completion, banners refused.
#pragma once

#include "monetization/ads/core/BaseAdAdapter.h"
#include "platform/di/Inject.h"

namespace Dravik::Ads {

class EmptyAdsAdapter final : public BaseAdAdapter {
public:
    using Interfaces = platform::di::Interfaces<IAdAdapter>;
    EmptyAdsAdapter() : BaseAdAdapter("EmptyAdsAdapter") { SetName("empty"); }

    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] bool IsInterstitialAvailable() const override { return false; }
    [[nodiscard]] bool IsRewardedAvailable() const override { return false; }
    [[nodiscard]] bool IsBannerEnabled() const override { return false; }
    [[nodiscard]] bool IsInterstitialEnabled() const override { return false; }
    [[nodiscard]] bool IsRewardedEnabled() const override { return false; }

    platform::Task<bool> InitializeAsync(platform::CancellationToken token = {}) override;

protected:
    void InternalDeinitialize() override {}
    bool InternalShowInterstitial(std::string_view placement) override;
    bool InternalShowRewarded(std::string_view placement) override;
    bool InternalShowBanner(std::string_view) override { return false; }
    bool InternalHideBanner() override { return false; }
};

}  // namespace Dravik::Ads
