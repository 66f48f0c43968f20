// Builds the strategy of an ads mode through the container, so its dependencies are injected. Main
// thread.
#pragma once

#include <memory>

#include "core_upgrades/core/ads/IAdsModeStrategy.h"
#include "core_upgrades/core/config/ECoreUpgradesAdsMode.h"
#include "platform/di/Inject.h"

namespace platform::di {
class Container;
}

namespace brevok::CoreUpgrades {

class AdsModeStrategyFactory final {
public:
    using Inject = platform::di::Inject<platform::di::Container&>;
    explicit AdsModeStrategyFactory(platform::di::Container& instantiator) : _instantiator(instantiator) {}
    AdsModeStrategyFactory(const AdsModeStrategyFactory&) = delete;
    AdsModeStrategyFactory& operator=(const AdsModeStrategyFactory&) = delete;

    // Throws std::invalid_argument ("NONE is not supported in AdsModeStrategyFactory") for NONE and
    // std::out_of_range (naming "adsMode" and the value) for a value outside the enumeration.
    [[nodiscard]] std::unique_ptr<IAdsModeStrategy> Create(ECoreUpgradesAdsMode adsMode);

private:
    platform::di::Container& _instantiator;
};

}  // namespace brevok::CoreUpgrades
