// Makes the strategy of an ads mode, through the container so that a strategy's services are
// injected: NONE and NEVER give NEVER, ALWAYS and SMART their own. A value outside the enum is
// logged with the source it came from and gives NEVER, so a bad config never stops the inventory.
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Inject.h"
#include "skins/inventory/InventoryConfig.h"
#include "skins/inventory/ads/InventoryAdsModeStrategies.h"

namespace platform::di {
class Container;
}

namespace brevok::Inventory {

class InventoryAdsModeStrategyFactory final {
public:
    using Inject = platform::di::Inject<platform::di::Container&>;
    explicit InventoryAdsModeStrategyFactory(platform::di::Container& container) : _container(container) {}
    InventoryAdsModeStrategyFactory(const InventoryAdsModeStrategyFactory&) = delete;
    InventoryAdsModeStrategyFactory& operator=(const InventoryAdsModeStrategyFactory&) = delete;

    // A new strategy for the mode; source names where the mode was read, for the log.
    [[nodiscard]] std::unique_ptr<IInventoryAdsModeStrategy> Create(EInventoryAdsMode adsMode,
                                                                    std::string_view source = {});

private:
    platform::di::Container& _container;
};

}  // namespace brevok::Inventory
