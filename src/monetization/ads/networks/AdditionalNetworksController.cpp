/*
 * Keeps two lists: the networks handed in, and the subset whose start returned true. Everything
 * after Initialize walks just that subset, in the order of the first list. Initialize therefore
 * has to come first; until then the consent, priming and marking loops run over an empty list and
 * do nothing.
 */
#include "monetization/ads/networks/AdditionalNetworksController.h"

#include "platform/core/Log.h"

namespace Dravik::Ads {

// The guard asks whether a network has started, not whether this ran before: if a first call
// starts none, the next one tries the whole list again.
void AdditionalNetworksController::Initialize(bool testMode, bool logging, bool hasUserConsent) {
    if (!_currentAdditionalNetworks.empty()) {
        platform::Log::Warning("AdditionalNetworksController", "Initialize",
                               "Additional networks are already initialized.");
        return;
    }
    for (BaseAdditionalNetwork* network : _additionalNetworks) {
        // With three networks returning true, false, true, the first and third stay reachable; the
        // second gets no consent change, priming or mark.
        if (network->Initialize(testMode, logging, hasUserConsent)) {
            _currentAdditionalNetworks.push_back(network);
        }
    }
}

void AdditionalNetworksController::SetHasUserConsent(bool hasUserConsent) {
    for (BaseAdditionalNetwork* network : _currentAdditionalNetworks) {
        network->ChangeUserConsent(hasUserConsent);
    }
}

platform::Task<void> AdditionalNetworksController::InitializeInterstitialsAsync(
    std::string adUnitId, platform::CancellationToken token) {
    for (BaseAdditionalNetwork* network : _currentAdditionalNetworks) {
        // Asked just before each await, so the answer reflects what earlier priming has already
        // marked.
        if (network->ShouldInitializeInterstitial()) {
            co_await network->InitializeInterstitialAsync(adUnitId, token);
        }
    }
}

platform::Task<void> AdditionalNetworksController::InitializeRewardedAsync(
    std::string adUnitId, platform::CancellationToken token) {
    for (BaseAdditionalNetwork* network : _currentAdditionalNetworks) {
        if (network->ShouldInitializeReward()) {
            co_await network->InitializeRewardedAsync(adUnitId, token);
        }
    }
}

platform::Task<void> AdditionalNetworksController::InitializeBannersAsync(std::string adUnitId,
                                                                          platform::CancellationToken token) {
    for (BaseAdditionalNetwork* network : _currentAdditionalNetworks) {
        if (network->ShouldInitializeBanner()) {
            co_await network->InitializeBannerAsync(adUnitId, token);
        }
    }
}

void AdditionalNetworksController::MarkAsInitialized() {
    for (BaseAdditionalNetwork* network : _currentAdditionalNetworks) {
        network->MarkAsInitialized();
    }
}

}  // namespace Dravik::Ads
