// The store sources are open from the UI remote value "ui_unlock_menu_store_from_level" on; every
// change of the level number announces all four store ids, in the order Soft, Hard, Supply,
// Boosters. Main thread only.
#pragma once

#include "economy/minishop/IMiniShopSourceAvailabilityProvider.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class ILevelProvider;
}

namespace brevok::Menu {
class UIRemoteConfigs;
}

namespace brevok::MiniShop {

class MiniShopStoreAvailabilityProvider final : public IMiniShopSourceAvailabilityProvider,
                                                public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IMiniShopSourceAvailabilityProvider>;
    using Inject = platform::di::Inject<Gameplays::ILevelProvider&, Menu::UIRemoteConfigs&>;
    MiniShopStoreAvailabilityProvider(Gameplays::ILevelProvider& level, Menu::UIRemoteConfigs& remoteConfigs);
    MiniShopStoreAvailabilityProvider(const MiniShopStoreAvailabilityProvider&) = delete;
    MiniShopStoreAvailabilityProvider& operator=(const MiniShopStoreAvailabilityProvider&) = delete;

    void Dispose() override;

    [[nodiscard]] const std::vector<std::string>& SourceIds() const override;
    [[nodiscard]] MiniShopSourceAvailability GetAvailability(const MiniShopSourceData& data) const override;

private:
    Gameplays::ILevelProvider& _level;
    Menu::UIRemoteConfigs& _remoteConfigs;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::MiniShop
