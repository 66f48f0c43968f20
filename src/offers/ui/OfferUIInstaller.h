// Binds the offer popups' side of the offer system in the container the offer system lives in: the
// popup presenter and controller, the menu-entry window, the menu buttons' factory and the
// connection of the buttons registry to the app's OfferButtonsSlot; and, apart, the popup spawner
// over that container (so popups and their widgets are injected from it). The container must hold
// the offer system (OfferSystemAssetInstaller) and the UI system.
#pragma once

namespace platform::di {
class Container;
}

namespace brevok::OfferSystem::UI {

class OfferUIInstaller {
public:
    static void InstallBindings(platform::di::Container& container);
    // The IGamePopupDiSpawnService the presenter spawns offer popups with.
    static void InstallPopupSpawner(platform::di::Container& container);
};

}  // namespace brevok::OfferSystem::UI
