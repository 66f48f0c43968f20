/*
 * Turns an ads mode into a strategy object that the caller owns. The NEVER and ALWAYS strategies
 * take no constructor arguments and are made directly, while SMART is instantiated by the
 * container, which supplies its skins collection, upgrade service and store.
 */
#include "skins/inventory/ads/InventoryAdsModeStrategyFactory.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "skins/inventory/ads/SmartInventoryAdsModeStrategy.h"

namespace brevok::Inventory {

std::unique_ptr<IInventoryAdsModeStrategy> InventoryAdsModeStrategyFactory::Create(EInventoryAdsMode adsMode,
                                                                                   std::string_view source) {
    switch (adsMode) {
        case EInventoryAdsMode::NONE:
        case EInventoryAdsMode::NEVER:
            return std::make_unique<NeverInventoryAdsModeStrategy>();
        case EInventoryAdsMode::ALWAYS:
            return std::make_unique<AlwaysInventoryAdsModeStrategy>();
        case EInventoryAdsMode::SMART:
            return _container.Instantiate<SmartInventoryAdsModeStrategy>();
    }
    // Reached when no case matched, as when a number cast to the enum equals none of the listed
    // values; the message carries that number.
    std::string message =
        "adsMode " + std::to_string(static_cast<int>(adsMode)) + " is outside the ads modes";
    if (!source.empty()) {
        message += " (from " + std::string(source) + ")";
    }
    platform::Log::Error("InventoryAdsModeStrategyFactory", "Create", message + "; NEVER taken");
    return std::make_unique<NeverInventoryAdsModeStrategy>();
}

}  // namespace brevok::Inventory
