// Spawns "UIRoamingBonusPopup" for a definition and completes with the popup's one result. A popup
// that cannot be made is logged and counts as not collected.
#pragma once

#include "daily/roaming_bonus/show/IRoamingBonusPopupController.h"
#include "platform/di/Inject.h"

namespace brevok::Menu {
class IGamePopupDiSpawnService;
}

namespace brevok::RoamingBonus {

class RoamingBonusPopupController final : public IRoamingBonusPopupController {
public:
    using Interfaces = platform::di::Interfaces<IRoamingBonusPopupController>;
    using Inject = platform::di::Inject<brevok::Menu::IGamePopupDiSpawnService&>;
    explicit RoamingBonusPopupController(brevok::Menu::IGamePopupDiSpawnService& popups) : _popups(popups) {}

    platform::Task<bool> Show(const RoamingBonusDefinition& definition) override;

private:
    brevok::Menu::IGamePopupDiSpawnService& _popups;
};

}  // namespace brevok::RoamingBonus
