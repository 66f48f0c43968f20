/*
 * Chooses a pre-ad popup by mode, waits for its Show and reports the mode with the announced
 * reward. Each kind has its own cancellation source: Show passes its token to the popup, and
 * HideIfShowing or Dispose cancels it later to take the popup down. Callers therefore pair Show
 * with HideIfShowing for the same mode.
 */
#include "monetization/ads/popups/PreAdLoadingPopupService.h"

#include "monetization/ads/popups/UIAdLoadingPopup.h"
#include "monetization/ads/popups/UIAdRewardedPopup.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"

namespace brevok::Modules::Ads {
namespace {

// Gives null both when nothing spawns and when the spawned popup lacks the component T; the
// warning covers both cases.
template <class T>
T* SpawnComponent(IAdsPopupSpawner& popups, const char* name) {
    platform::Popup* popup = popups.SpawnPopup(name);
    T* component = popup != nullptr ? popup->GetGameObject().GetComponent<T>() : nullptr;
    if (component == nullptr) {
        platform::Log::Warning("PreAdLoadingPopupService", "Show",
                               std::string("the popup '") + name + "' could not be spawned");
    }
    return component;
}

}  // namespace

void PreAdLoadingPopupService::Dispose() {
    _loadingPopupCts.Cancel();
    _loadingRewardedCts.Cancel();
}

platform::Task<PreAdLoadingPopupService::PopupData> PreAdLoadingPopupService::Show(EPreAdLoadingMode mode) {
    if (mode == EPreAdLoadingMode::LOADING_ONLY) {
        // A cancelled source stays cancelled, so each Show needs a new one; reusing the old one
        // would hand the popup a token that is already cancelled.
        _loadingPopupCts = platform::CancellationTokenSource();
        const platform::CancellationToken token = _loadingPopupCts.Token();
        if (auto* popup = SpawnComponent<UIAdLoadingPopup>(_popups, UIAdLoadingPopup::POPUP_NAME)) {
            co_await popup->Show(_config.MinimumDisplayTime(), token);
        }
        co_return PopupData{EPreAdLoadingMode::LOADING_ONLY, 0};
    }
    if (mode == EPreAdLoadingMode::REWARDED) {
        // Worked out before the spawn, so PopupData carries the reward even when the popup cannot
        // be shown.
        const int reward = _softByLevel.GetSoftRewardWithFactor(_config.SoftRateFactor());
        _loadingRewardedCts = platform::CancellationTokenSource();
        const platform::CancellationToken token = _loadingRewardedCts.Token();
        if (auto* popup = SpawnComponent<UIAdRewardedPopup>(_popups, UIAdRewardedPopup::POPUP_NAME)) {
            co_await popup->Show(_config.MinimumDisplayTime(), reward, token);
        }
        co_return PopupData{EPreAdLoadingMode::REWARDED, reward};
    }
    co_return PopupData{mode, 0};
}

void PreAdLoadingPopupService::HideIfShowing(EPreAdLoadingMode mode) {
    // Cancelling is the whole hide: the popup registered its own Hide on this token at the end of
    // its Show.
    if (mode == EPreAdLoadingMode::REWARDED) {
        _loadingRewardedCts.Cancel();
    } else if (mode == EPreAdLoadingMode::LOADING_ONLY) {
        _loadingPopupCts.Cancel();
    }
}

}  // namespace brevok::Modules::Ads
