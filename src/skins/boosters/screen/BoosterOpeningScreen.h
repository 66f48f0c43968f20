// The opening screen the booster controller shows: spawns the popup "UIOpenBoostersPopup" (its
// components injected) and plays the opening on it. Fails when the popup cannot be made.
#pragma once

#include <string>

#include "platform/di/Inject.h"
#include "skins/boosters/IBoosterOpeningScreen.h"

namespace brevok::Menu {
class IGamePopupDiSpawnService;
}

namespace brevok::Boosters {

class BoosterOpeningScreen final : public IBoosterOpeningScreen {
public:
    using Interfaces = platform::di::Interfaces<IBoosterOpeningScreen>;
    using Inject = platform::di::Inject<Menu::IGamePopupDiSpawnService&>;
    explicit BoosterOpeningScreen(Menu::IGamePopupDiSpawnService& popups) : _popups(popups) {}
    BoosterOpeningScreen(const BoosterOpeningScreen&) = delete;
    BoosterOpeningScreen& operator=(const BoosterOpeningScreen&) = delete;

    bool Show(const std::string& boosterId, int count, bool takeFromInventory,
              BoosterOpeningCallbacks callbacks) override;

private:
    Menu::IGamePopupDiSpawnService& _popups;
};

}  // namespace brevok::Boosters
