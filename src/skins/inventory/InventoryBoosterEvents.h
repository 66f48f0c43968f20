// What the inventory hears of boosters: BoosterOpened, raised by the booster opening once a booster
// was opened and granted, so the badges look again at the fragments it brought (the composition
// passes on the booster controller's BoosterOpened). Main thread only.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Inventory {

class InventoryBoosterEvents final {
public:
    using Inject = platform::di::Inject<>;
    InventoryBoosterEvents() = default;
    InventoryBoosterEvents(const InventoryBoosterEvents&) = delete;
    InventoryBoosterEvents& operator=(const InventoryBoosterEvents&) = delete;

    platform::Event<> BoosterOpened;
};

}  // namespace brevok::Inventory
