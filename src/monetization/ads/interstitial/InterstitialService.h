// Decides whether an interstitial may be shown now and shows it, behind the pre-ad popup. The gate:
// interstitials configured and on in the balance, no no-ads flag, an ad loaded, then the run's
// strategy (placement, game progress, a request counter, the cooldown since the last ad or skip).
// The counter counts requests that got past the progress check and restarts after a watched
// interstitial only. A show waits for the adapter's answer, but no longer than the rewarded
// requests' time limit (real seconds in the foreground): an adapter that never answers ends the
// show as not watched. Whatever happens, the popup is hidden and the completion runs exactly once.
//
// One per app; the strategy is picked at initialisation for the run. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "monetization/ads/core/AdsController.h"
#include "monetization/ads/interstitial/AdsConfig.h"
#include "monetization/ads/interstitial/IInterstitialAvailability.h"
#include "monetization/ads/interstitial/InterstitialAvailabilityFactory.h"
#include "monetization/ads/popups/AdsWatchRewardsPopupService.h"
#include "monetization/ads/popups/PreAdLoadingPopupService.h"
#include "monetization/ads/rewards/AdsRewardsService.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/loop/FrameLoop.h"

namespace brevok::Modules::Ads {

class InterstitialService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Completion = std::function<void()>;

    using Inject = platform::di::Inject<Dravik::Ads::AdsController&, InterstitialAvailabilityFactory&,
                                        PreAdLoadingPopupService&, AdsWatchRewardsPopupService&, AdsConfig&,
                                        AdsRewardsSettings&, platform::FrameLoop&>;
    InterstitialService(Dravik::Ads::AdsController& advertisement, InterstitialAvailabilityFactory& factory,
                        PreAdLoadingPopupService& preAdLoadingPopup,
                        AdsWatchRewardsPopupService& rewardsPopup, AdsConfig& config,
                        AdsRewardsSettings& limits, platform::FrameLoop& loop);
    InterstitialService(const InterstitialService&) = delete;
    InterstitialService& operator=(const InterstitialService&) = delete;

    // Picks the strategy for the run.
    void Initialize() override;
    // Ends a running show without calling its completion.
    void Dispose() override { _lifetime.Cancel(); }

    [[nodiscard]] bool IsEnabled() const { return _advertisement.IsInterstitialEnabled(); }
    [[nodiscard]] bool IsAvailable() const { return _advertisement.IsInterstitialAvailable(); }
    [[nodiscard]] int InterstitialRequestsCount() const { return _interstitialRequestsCount; }

    // The gated show: starts it in the background when the gate passes, else calls completion at
    // once. completion may be empty.
    void TryShowInterstitial(std::string_view placement, Completion completion);
    // Shows without the gate, behind the configured pre-ad popup or the given one.
    void ShowInterstitial(std::string_view placement, Completion completion);
    void ShowInterstitial(std::string_view placement, EPreAdLoadingMode mode, Completion completion);

private:
    struct AdAnswer;

    [[nodiscard]] bool CouldShowInterstitial(std::string_view placement);
    platform::Task<> RunShow(std::string placement, EPreAdLoadingMode mode, Completion completion,
                             platform::CancellationToken token);
    platform::Task<bool> ShowThroughFacade(const std::string& placement, platform::CancellationToken token);

    Dravik::Ads::AdsController& _advertisement;
    InterstitialAvailabilityFactory& _factory;
    PreAdLoadingPopupService& _preAdLoadingPopup;
    AdsWatchRewardsPopupService& _rewardsPopup;
    AdsConfig& _config;
    AdsRewardsSettings& _limits;
    platform::FrameLoop& _loop;
    IInterstitialAvailability* _interstitialAvailability = nullptr;
    int _interstitialRequestsCount = 0;
    platform::CancellationTokenSource _lifetime;
};

}  // namespace brevok::Modules::Ads
