// Tells whether the destinations of some source ids are open, from the current state at each call,
// and raises AvailabilityChanged with a source id when its answer may have changed.
#pragma once

#include <string>
#include <vector>

#include "economy/minishop/MiniShopSourceAvailability.h"
#include "economy/minishop/MiniShopSourceData.h"
#include "platform/core/Event.h"

namespace brevok::MiniShop {

class IMiniShopSourceAvailabilityProvider {
public:
    virtual ~IMiniShopSourceAvailabilityProvider() = default;
    [[nodiscard]] virtual const std::vector<std::string>& SourceIds() const = 0;
    [[nodiscard]] virtual MiniShopSourceAvailability GetAvailability(
        const MiniShopSourceData& data) const = 0;

    platform::Event<const std::string&> AvailabilityChanged;
};

}  // namespace brevok::MiniShop
