// Binds the inventory's services as single instances, created at start in this order: the skin
// snapshots, palettes, card spawner, items controller, upgrade availability, upgrade controller,
// the ad modes (mode controller, availability, access, each also to its hooks), the strategy
// factory (made on first use), the unlock controller, the seen flags (also the skin cards'
// ISkinSeenState) and, made on first use, the popups controller (also IInventoryPopupsController
// unless one is bound already) with the stand-in IInventoryMiniShopPopups unless the mini shop's
// is bound. Needs the skins' and the economy's bindings, the inventory config (the skins
// asset installer binds it), the vibrations, the skins manager, IMiniShopPopupController (the
// mini popups' module binds it), the seams IInventoryRewardedAds and IInventorySkipits, and for the popups
// IInventoryPopupSpawnService and IInventoryBottomMenu.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Inventory {

class InventoryInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Inventory
