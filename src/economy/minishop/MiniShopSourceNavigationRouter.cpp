/*
 * Maps source ids to handlers at construction and hands each navigation to the handler found,
 * returning that handler's task as it is.
 */
#include "economy/minishop/MiniShopSourceNavigationRouter.h"

#include <stdexcept>

namespace brevok::MiniShop {

MiniShopSourceNavigationRouter::MiniShopSourceNavigationRouter(
    std::vector<IMiniShopSourceNavigationHandler*> handlers) {
    for (IMiniShopSourceNavigationHandler* handler : handlers) {
        for (const std::string& id : handler->SourceIds()) {
            if (!_handlers.emplace(id, handler).second) {
                throw std::invalid_argument("MiniShopSourceNavigationRouter: two handlers for source '" + id +
                                            "'");
            }
        }
    }
}

platform::Task<app::EUIFlowExitReason> MiniShopSourceNavigationRouter::NavigateAsync(
    const MiniShopSourceData& data) {
    // This is a plain function and not a coroutine, so an unknown id throws at the call itself.
    // The handler takes the entry by value, so the caller's reference need not outlive this call.
    auto found = _handlers.find(data.SourceId);
    if (found == _handlers.end()) {
        throw std::out_of_range("MiniShopSourceNavigationRouter: no handler for source '" + data.SourceId +
                                "'");
    }
    return found->second->NavigateAsync(data);
}

}  // namespace brevok::MiniShop
