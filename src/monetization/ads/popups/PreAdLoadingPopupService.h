// Runs the popup that may cover the screen before an interstitial: none (DISABLE), the plain
// loading popup (LOADING_ONLY) or the rewarded one announcing the level's soft reward (REWARDED).
// Show ends when the interstitial may start; the popup stays up until HideIfShowing for its kind.
// Main thread only.
#pragma once

#include "monetization/ads/interstitial/AdsGameSeams.h"
#include "monetization/ads/interstitial/PreAdLoadingPopupConfig.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Modules::Ads {

class PreAdLoadingPopupService final : public platform::di::IDisposable {
public:
    struct PopupData {
        EPreAdLoadingMode Mode = EPreAdLoadingMode::DISABLE;
        // 0 unless the mode is REWARDED.
        int SoftReward = 0;
    };

    using Inject = platform::di::Inject<IAdsPopupSpawner&, PreAdLoadingPopupConfig&, IAdsGameProgress&>;
    PreAdLoadingPopupService(IAdsPopupSpawner& popups, PreAdLoadingPopupConfig& config,
                             IAdsGameProgress& softByLevel)
        : _popups(popups), _config(config), _softByLevel(softByLevel) {}
    PreAdLoadingPopupService(const PreAdLoadingPopupService&) = delete;
    PreAdLoadingPopupService& operator=(const PreAdLoadingPopupService&) = delete;

    // Hides whatever is still up.
    void Dispose() override;

    [[nodiscard]] EPreAdLoadingMode CurrentMode() const { return _config.PreAdLoadingMode(); }
    // Shows the popup of mode and ends when the interstitial may start (at once for DISABLE, any
    // unknown mode, or a popup that cannot be spawned).
    platform::Task<PopupData> Show(EPreAdLoadingMode mode);
    // Hides the popup of that mode; other modes do nothing.
    void HideIfShowing(EPreAdLoadingMode mode);

private:
    IAdsPopupSpawner& _popups;
    PreAdLoadingPopupConfig& _config;
    IAdsGameProgress& _softByLevel;
    platform::CancellationTokenSource _loadingPopupCts;
    platform::CancellationTokenSource _loadingRewardedCts;
};

}  // namespace brevok::Modules::Ads
