/*
 * Turns an ads mode into a new strategy object that the caller owns. The container constructs it,
 * which is how the smart strategy gets its item data, config, stage evaluator and settings store.
 */
#include "core_upgrades/core/ads/AdsModeStrategyFactory.h"

#include <stdexcept>
#include <string>

#include "core_upgrades/core/ads/SmartAdsModeStrategy.h"
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "core_upgrades/core/model/CoreUpgradesStageEvaluator.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "skins/upgrades/UpgradeItemDataProvider.h"

namespace brevok::CoreUpgrades {

std::unique_ptr<IAdsModeStrategy> AdsModeStrategyFactory::Create(ECoreUpgradesAdsMode adsMode) {
    switch (adsMode) {
        case ECoreUpgradesAdsMode::ALWAYS:
            return _instantiator.Instantiate<AlwaysAdsModeStrategy>();
        case ECoreUpgradesAdsMode::SMART:
            return _instantiator.Instantiate<SmartAdsModeStrategy>();
        case ECoreUpgradesAdsMode::NEVER:
            return _instantiator.Instantiate<NeverAdsModeStrategy>();
        case ECoreUpgradesAdsMode::NONE:
            // NONE means no mode has been chosen, so it is refused here, and the ads-mode
            // controller catches the exception.
            throw std::invalid_argument(CoreUpgradesAdsModeExtensions::MemberName(adsMode) +
                                        " is not supported in AdsModeStrategyFactory");
    }
    // Reached when the value matches none of the cases, such as an integer cast to the enum.
    throw std::out_of_range("adsMode: " + std::to_string(static_cast<int>(adsMode)));
}

}  // namespace brevok::CoreUpgrades
