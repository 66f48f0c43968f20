// Holds every additional network bound in the container and fans the mediation adapter's calls out
// to the ones that started: one start for all, consent changes, per-format priming one network
// after the other (an error ends that format's loop and faults the task), and the final mark.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "monetization/ads/networks/BaseAdditionalNetwork.h"
#include "platform/di/Inject.h"

namespace Dravik::Ads {

class AdditionalNetworksController final {
public:
    using Inject = platform::di::Inject<std::vector<BaseAdditionalNetwork*>>;
    explicit AdditionalNetworksController(std::vector<BaseAdditionalNetwork*> additionalNetworks)
        : _additionalNetworks(std::move(additionalNetworks)) {}
    AdditionalNetworksController(const AdditionalNetworksController&) = delete;
    AdditionalNetworksController& operator=(const AdditionalNetworksController&) = delete;

    // Starts every network once; a second call warns and changes nothing.
    void Initialize(bool testMode, bool logging, bool hasUserConsent);
    void SetHasUserConsent(bool hasUserConsent);
    platform::Task<void> InitializeInterstitialsAsync(std::string adUnitId,
                                                      platform::CancellationToken token);
    platform::Task<void> InitializeRewardedAsync(std::string adUnitId, platform::CancellationToken token);
    platform::Task<void> InitializeBannersAsync(std::string adUnitId, platform::CancellationToken token);
    void MarkAsInitialized();

    [[nodiscard]] const std::vector<BaseAdditionalNetwork*>& CurrentNetworks() const {
        return _currentAdditionalNetworks;
    }

private:
    std::vector<BaseAdditionalNetwork*> _additionalNetworks;
    std::vector<BaseAdditionalNetwork*> _currentAdditionalNetworks;
};

}  // namespace Dravik::Ads
