// Sends the player to the destinations of some source ids; the result tells how that flow ended.
#pragma once

#include <string>
#include <vector>

#include "app/types/EUIFlowExitReason.h"
#include "economy/minishop/MiniShopSourceData.h"
#include "platform/async/Task.h"

namespace brevok::MiniShop {

class IMiniShopSourceNavigationHandler {
public:
    virtual ~IMiniShopSourceNavigationHandler() = default;
    // The source ids this handler serves.
    [[nodiscard]] virtual const std::vector<std::string>& SourceIds() const = 0;
    // An id outside SourceIds is std::invalid_argument.
    virtual platform::Task<app::EUIFlowExitReason> NavigateAsync(MiniShopSourceData data) = 0;
};

}  // namespace brevok::MiniShop
