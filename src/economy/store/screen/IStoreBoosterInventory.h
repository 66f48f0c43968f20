// What the store's badges read of the held booster packs: whether any is held, how many in all, and
// a change of any amount. The boosters feature sits above the economy, so the game adapts its
// inventory to this.
#pragma once

#include <string>

#include "platform/core/Event.h"

namespace brevok::Store {

class IStoreBoosterInventory {
public:
    virtual ~IStoreBoosterInventory() = default;
    [[nodiscard]] virtual bool HasAny() const = 0;
    // The sum of every held booster's amount.
    [[nodiscard]] virtual int TotalAmount() const = 0;
    // Raised with the booster id and its new amount after any change.
    [[nodiscard]] virtual platform::Event<const std::string&, int>& AmountChanged() = 0;
};

}  // namespace brevok::Store
