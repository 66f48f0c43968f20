// Binds the skin collection (the loaded content), its lock state, filters, fragments, levels and
// analytics, the registry of current skins (eager, restoring the selection), the rewards' view of
// the collection, the booster inventory, the pity-timer roller and the inventory config. The
// compensation runs when the container starts, or once the bots' config is ready when it is not
// yet. Needs the seams ISupplyCurrencyProvider and IBotSkinsUpgradesConfig bound.
#pragma once

#include "platform/di/Installer.h"
#include "skins/inventory/InventoryConfig.h"
#include "skins/skin_system/SkinRarityStyles.h"
#include "skins/skin_system/SkinUpgradeConfig.h"
#include "skins/skin_system/SkinsConfigsCollection.h"

namespace brevok::Skins {

struct SkinsContent {
    Quenby::SkinSystem::SkinsConfigsCollection Collection;
    SkinUpgradeConfig Upgrades;
    SkinsRarityStylesConfig RarityStyles;
    Inventory::InventoryConfig InventoryConfig;
};

class SkinsAssetInstaller final : public platform::di::IInstaller {
public:
    explicit SkinsAssetInstaller(SkinsContent content) : _content(std::move(content)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    SkinsContent _content;
};

}  // namespace brevok::Skins
