// Where a currency's "+" and a shortage of it lead: the store, opened at the group named after the
// currency, which the player may reach from the UI remote value "ui_unlock_menu_store_from_level"
// on. The mini shop that may be preferred instead is not part of the game yet, so the preference
// is not consulted. Main thread only.
#pragma once

#include <string_view>

#include "battle/progress/ILevelProvider.h"
#include "economy/currencies/ui/CurrencyButtonClickService.h"
#include "economy/store/screen/StoreNavigationService.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "platform/di/Inject.h"

namespace brevok::Store {

class StoreCurrencyRoute final : public Quenby::Currencies::ICurrencyStoreRoute {
public:
    using Interfaces = platform::di::Interfaces<Quenby::Currencies::ICurrencyStoreRoute>;
    using Inject =
        platform::di::Inject<StoreNavigationService&, Gameplays::ILevelProvider&, Menu::UIRemoteConfigs&>;
    StoreCurrencyRoute(StoreNavigationService& navigation, Gameplays::ILevelProvider& level,
                       Menu::UIRemoteConfigs& remoteConfigs)
        : _navigation(navigation), _level(level), _remoteConfigs(remoteConfigs) {}
    StoreCurrencyRoute(const StoreCurrencyRoute&) = delete;
    StoreCurrencyRoute& operator=(const StoreCurrencyRoute&) = delete;

    void Open(std::string_view currencyId, bool) override { _navigation.OpenGroup(currencyId); }
    [[nodiscard]] bool IsStoreUnlocked() const override {
        return _level.AbsoluteLevelNum() >= _remoteConfigs.ui_unlock_menu_store_from_level();
    }

private:
    StoreNavigationService& _navigation;
    Gameplays::ILevelProvider& _level;
    Menu::UIRemoteConfigs& _remoteConfigs;
};

}  // namespace brevok::Store
