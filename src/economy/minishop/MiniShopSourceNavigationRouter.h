// Sends a taken mini shop source to the handler bound for its source id. The map is built once from
// every handler bound in the container; two handlers claiming one id (ignoring case) is
// std::invalid_argument at creation. Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/minishop/IMiniShopSourceNavigationHandler.h"
#include "economy/minishop/MiniShopIdLess.h"
#include "platform/di/Inject.h"

namespace brevok::MiniShop {

class MiniShopSourceNavigationRouter final {
public:
    using Inject = platform::di::Inject<std::vector<IMiniShopSourceNavigationHandler*>>;
    explicit MiniShopSourceNavigationRouter(std::vector<IMiniShopSourceNavigationHandler*> handlers);
    MiniShopSourceNavigationRouter(const MiniShopSourceNavigationRouter&) = delete;
    MiniShopSourceNavigationRouter& operator=(const MiniShopSourceNavigationRouter&) = delete;

    [[nodiscard]] bool HasHandler(std::string_view sourceId) const { return _handlers.contains(sourceId); }
    // The handler's flow; a source id with no handler is std::out_of_range.
    platform::Task<app::EUIFlowExitReason> NavigateAsync(const MiniShopSourceData& data);

private:
    std::map<std::string, IMiniShopSourceNavigationHandler*, MiniShopIdLess> _handlers;
};

}  // namespace brevok::MiniShop
