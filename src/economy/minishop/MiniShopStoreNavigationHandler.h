// Opens the store at the group a store source names: "Soft", "Hard", "Supply" or "Boosters".
// Ends NAVIGATE at once. Main thread only.
#pragma once

#include "economy/minishop/IMiniShopSourceNavigationHandler.h"
#include "platform/di/Inject.h"

namespace brevok::Store {
class StoreNavigationService;
}

namespace brevok::MiniShop {

class MiniShopStoreNavigationHandler final : public IMiniShopSourceNavigationHandler {
public:
    using Interfaces = platform::di::Interfaces<IMiniShopSourceNavigationHandler>;
    using Inject = platform::di::Inject<Store::StoreNavigationService&>;
    explicit MiniShopStoreNavigationHandler(Store::StoreNavigationService& navigation)
        : _navigation(navigation) {}
    MiniShopStoreNavigationHandler(const MiniShopStoreNavigationHandler&) = delete;
    MiniShopStoreNavigationHandler& operator=(const MiniShopStoreNavigationHandler&) = delete;

    [[nodiscard]] const std::vector<std::string>& SourceIds() const override;
    platform::Task<app::EUIFlowExitReason> NavigateAsync(MiniShopSourceData data) override;

private:
    Store::StoreNavigationService& _navigation;
};

}  // namespace brevok::MiniShop
