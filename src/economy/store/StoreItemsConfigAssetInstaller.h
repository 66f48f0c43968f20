// Binds the store's configs (the whole assortment and each of its eight groups, the same objects
// either way), the extra items' config and the store's purchase event. The services over them are
// StoreAssetInstaller's.
#pragma once

#include "economy/store/ExtraItemsConfig.h"
#include "economy/store/StoreItemsConfig.h"
#include "platform/di/Installer.h"

namespace brevok::Store {

class StoreItemsConfigAssetInstaller final : public platform::di::IInstaller {
public:
    StoreItemsConfigAssetInstaller(StoreItemsConfig storeItems, ExtraItemsConfig extraItems)
        : _storeItemsConfig(std::move(storeItems)), _extraItemsConfig(std::move(extraItems)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    StoreItemsConfig _storeItemsConfig;
    ExtraItemsConfig _extraItemsConfig;
};

}  // namespace brevok::Store
