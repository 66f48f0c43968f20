// An owner's stat value before battle impacts: the upgrade's value at the owner's level, plus, for
// every owner but the neutral one, the owner's active role stat counted in units of the upgrade's
// level-1 value. Main thread.
#pragma once

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "battle/stats/IMetaController.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class IRoleStatsController;
class IUpgradeValuesController;

class MetaController final : public IMetaController {
public:
    using Interfaces = platform::di::Interfaces<IMetaController>;
    using Inject = platform::di::Inject<IUpgradeValuesController&, IRoleStatsController&>;
    MetaController(IUpgradeValuesController& upgradesController, IRoleStatsController& roleStatsController)
        : _upgradesController(upgradesController), _roleStatsController(roleStatsController) {}
    MetaController(const MetaController&) = delete;
    MetaController& operator=(const MetaController&) = delete;

    // The value at the owner's current upgrade level.
    [[nodiscard]] float GetStatValue(app::PlayerType owner, app::EUpgradeType type) override;
    [[nodiscard]] float GetStatValue(app::PlayerType owner, app::EUpgradeType type, int upgradeLevel);
    [[nodiscard]] float GetPlayerStatValue(app::EUpgradeType type);
    [[nodiscard]] float GetPlayerStatValue(app::EUpgradeType type, int upgradeLevel);
    // The player's value one level above the current one.
    [[nodiscard]] float GetPlayerNextStatValue(app::EUpgradeType type);

private:
    IUpgradeValuesController& _upgradesController;
    IRoleStatsController& _roleStatsController;
};

}  // namespace brevok::Gameplays
