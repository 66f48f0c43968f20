// The two app modules of the mini popups; the app root installs exactly one, since both bind
// IMiniShopPopupController and MiniStoresRemoteConfig.
// - MiniStoresAssetInstaller: the mini stores, one store popup per currency.
// - MiniShopAssetInstaller: the mini shop over its sources config, its shard popup, both routers
//   with the handlers and providers of every source id. The features not in the game yet
//   (IMiniShopQuests, IMiniShopPvp, IMiniShopRegionRush, IMiniShopIdleEarning, IMiniShopLuckyWheel,
//   IMiniShopDailyOperations) get their closed stand-ins unless bound before. IMiniShopFragments is
//   the skins' to bind.
#pragma once

#include "economy/minishop/MiniShopSourcesConfig.h"
#include "menu/shell/ModuleInstallers.h"

namespace brevok::MiniShop {

class MiniStoresAssetInstaller final : public Menu::BaseAppModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

class MiniShopAssetInstaller final : public Menu::BaseAppModuleInstaller {
public:
    explicit MiniShopAssetInstaller(MiniShopSourcesConfig sourcesConfig)
        : _sourcesConfig(std::move(sourcesConfig)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    MiniShopSourcesConfig _sourcesConfig;
};

}  // namespace brevok::MiniShop
