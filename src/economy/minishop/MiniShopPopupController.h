// The mini shop: one popup, "UIMiniShopPopup", for every item type that has sources (a currency, or
// "Shard" for a skin's fragments). Showing spawns the popup with the type's sources and its amount;
// taking a source blocks the popup, hides it with NAVIGATE and then navigates there, so the caller
// hears NAVIGATE as soon as hiding starts. A navigation that fails ends only that detached flow,
// with a log line. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "economy/minishop/IMiniShopPopupController.h"
#include "platform/di/Inject.h"

namespace Quenby::Currencies {
class CurrencyManager;
}

namespace brevok::Menu {
class IGamePopupDiSpawnService;
}

namespace brevok::MiniShop {

class IMiniShopFragments;
class MiniShopItemAmountSource;
class MiniShopSourceNavigationRouter;
class MiniShopSourcesProvider;
class MiniStoresRemoteConfig;
class UIMiniShopPopup;
struct MiniShopSourceData;

class MiniShopPopupController final : public IMiniShopPopupController, public IMiniShopShardPopupController {
public:
    static constexpr std::string_view ShardItemType = "Shard";

    using Interfaces = platform::di::Interfaces<IMiniShopPopupController, IMiniShopShardPopupController>;
    using Inject = platform::di::Inject<Menu::IGamePopupDiSpawnService&, MiniStoresRemoteConfig&,
                                        Quenby::Currencies::CurrencyManager&, IMiniShopFragments&,
                                        MiniShopSourcesProvider&, MiniShopSourceNavigationRouter&>;
    MiniShopPopupController(Menu::IGamePopupDiSpawnService& popups, MiniStoresRemoteConfig& remoteConfig,
                            Quenby::Currencies::CurrencyManager& currencies, IMiniShopFragments& fragments,
                            MiniShopSourcesProvider& sources, MiniShopSourceNavigationRouter& router)
        : _popups(popups),
          _remoteConfig(remoteConfig),
          _currencies(currencies),
          _fragments(fragments),
          _sources(sources),
          _router(router) {}
    MiniShopPopupController(const MiniShopPopupController&) = delete;
    MiniShopPopupController& operator=(const MiniShopPopupController&) = delete;

    [[nodiscard]] bool IsOpenMiniStoreInsteadOfAds() const override;
    [[nodiscard]] bool IsAvailableForCurrency(std::string_view currencyId) const override;
    // A currency without sources is std::out_of_range; one the currencies lack shows 0.
    platform::Task<app::EUIFlowExitReason> ShowCurrencyPopupAsync(std::string currencyId) override;
    [[nodiscard]] bool IsAvailable() const override;
    platform::Task<app::EUIFlowExitReason> ShowShardPopupAsync(std::string skinId) override;

private:
    platform::Task<app::EUIFlowExitReason> ShowPopup(std::string itemType,
                                                     std::unique_ptr<MiniShopItemAmountSource> amountSource);
    platform::Task<void> HandleNavigationRequestedAsync(UIMiniShopPopup& popup, MiniShopSourceData data);

    Menu::IGamePopupDiSpawnService& _popups;
    MiniStoresRemoteConfig& _remoteConfig;
    Quenby::Currencies::CurrencyManager& _currencies;
    IMiniShopFragments& _fragments;
    MiniShopSourcesProvider& _sources;
    MiniShopSourceNavigationRouter& _router;
};

}  // namespace brevok::MiniShop
