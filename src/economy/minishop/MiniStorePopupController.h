// The mini stores: one fixed popup of store groups per currency ("UISoftMinistorePopup",
// "UIHardMinistorePopup", "UISupplyMinistorePopup"), chosen ignoring case. Any other currency is
// unavailable, and showing it is std::invalid_argument. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "economy/minishop/IMiniShopPopupController.h"
#include "platform/di/Inject.h"

namespace brevok::Menu {
class IGamePopupDiSpawnService;
}

namespace brevok::MiniShop {

class MiniStoresRemoteConfig;

class MiniStorePopupController final : public IMiniShopPopupController {
public:
    using Interfaces = platform::di::Interfaces<IMiniShopPopupController>;
    using Inject = platform::di::Inject<Menu::IGamePopupDiSpawnService&, MiniStoresRemoteConfig&>;
    MiniStorePopupController(Menu::IGamePopupDiSpawnService& popups, MiniStoresRemoteConfig& remoteConfig)
        : _popups(popups), _remoteConfig(remoteConfig) {}
    MiniStorePopupController(const MiniStorePopupController&) = delete;
    MiniStorePopupController& operator=(const MiniStorePopupController&) = delete;

    [[nodiscard]] bool IsOpenMiniStoreInsteadOfAds() const override;
    [[nodiscard]] bool IsAvailableForCurrency(std::string_view currencyId) const override;
    platform::Task<app::EUIFlowExitReason> ShowCurrencyPopupAsync(std::string currencyId) override;

    // The popup template of the currency; empty for one no mini store serves.
    [[nodiscard]] static std::string_view PopupFor(std::string_view currencyId);

private:
    platform::Task<app::EUIFlowExitReason> ShowPopup(std::string_view templateName);

    Menu::IGamePopupDiSpawnService& _popups;
    MiniStoresRemoteConfig& _remoteConfig;
};

}  // namespace brevok::MiniShop
