// Where a currency's "+" and a shortage of it lead: while the store screen is not open, a caller
// that prefers the mini popup gets it when one serves the currency; otherwise the store, opened at
// the group named after the currency, which the player may reach from the UI remote value
// "ui_unlock_menu_store_from_level" on. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "battle/progress/ILevelProvider.h"
#include "economy/currencies/ui/CurrencyButtonClickService.h"
#include "economy/minishop/IMiniShopPopupController.h"
#include "economy/store/screen/StoreNavigationService.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "platform/di/Inject.h"

namespace brevok::Store {

class StoreCurrencyRoute final : public Quenby::Currencies::ICurrencyStoreRoute {
public:
    using Interfaces = platform::di::Interfaces<Quenby::Currencies::ICurrencyStoreRoute>;
    using Inject = platform::di::Inject<StoreNavigationService&, Gameplays::ILevelProvider&,
                                        Menu::UIRemoteConfigs&, MiniShop::IMiniShopPopupController*>;
    // miniPopups may be null: no mini popup is offered then.
    StoreCurrencyRoute(StoreNavigationService& navigation, Gameplays::ILevelProvider& level,
                       Menu::UIRemoteConfigs& remoteConfigs,
                       MiniShop::IMiniShopPopupController* miniPopups = nullptr)
        : _navigation(navigation), _level(level), _remoteConfigs(remoteConfigs), _miniPopups(miniPopups) {}
    StoreCurrencyRoute(const StoreCurrencyRoute&) = delete;
    StoreCurrencyRoute& operator=(const StoreCurrencyRoute&) = delete;

    void Open(std::string_view currencyId, bool preferMinistore) override {
        if (!_navigation.IsOpen() && preferMinistore && _miniPopups != nullptr &&
            _miniPopups->IsAvailableForCurrency(currencyId)) {
            _miniPopups->ShowCurrencyPopupAsync(std::string(currencyId)).Forget();
            return;
        }
        _navigation.OpenGroup(currencyId);
    }
    [[nodiscard]] bool IsStoreUnlocked() const override {
        return _level.AbsoluteLevelNum() >= _remoteConfigs.ui_unlock_menu_store_from_level();
    }

private:
    StoreNavigationService& _navigation;
    Gameplays::ILevelProvider& _level;
    Menu::UIRemoteConfigs& _remoteConfigs;
    MiniShop::IMiniShopPopupController* _miniPopups;
};

}  // namespace brevok::Store
