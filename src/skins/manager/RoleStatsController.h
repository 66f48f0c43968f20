// A side's role stat for an upgrade type: the sum of the step bonuses of its building, fighter and
// leader skins at the player's saved level of each skin (whichever side holds it). The neutral
// side has none. Main thread.
#pragma once

#include <vector>

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "battle/stats/IRoleStatsController.h"
#include "platform/di/Inject.h"

namespace brevok::Skins {

class BrevokSkin;
class PlayerSkinsUpgradesDataProvider;
class ISkinsDataSource;

struct RoleStatInfo {
    app::EUpgradeType UpgradeType = app::EUpgradeType::None;
    float CurrentValue = 0.0f;
    float NextValue = 0.0f;
};

class RoleStatsController final : public Gameplays::IRoleStatsController {
public:
    using Interfaces = platform::di::Interfaces<Gameplays::IRoleStatsController>;
    using Inject = platform::di::Inject<PlayerSkinsUpgradesDataProvider&, ISkinsDataSource&>;
    RoleStatsController(PlayerSkinsUpgradesDataProvider& levels, ISkinsDataSource& skinsManager)
        : _playerSkinsUpgradesDataProvider(levels), _skinsManager(skinsManager) {}
    RoleStatsController(const RoleStatsController&) = delete;
    RoleStatsController& operator=(const RoleStatsController&) = delete;

    [[nodiscard]] float GetActiveStatValue(app::PlayerType owner, app::EUpgradeType type) override;
    // One entry per role stat of the skin, at the player's level of it and one above.
    [[nodiscard]] std::vector<RoleStatInfo> GetRoleStatValuesFor(const BrevokSkin& skin);

private:
    [[nodiscard]] float SumOf(const BrevokSkin* skin, app::EUpgradeType type);

    PlayerSkinsUpgradesDataProvider& _playerSkinsUpgradesDataProvider;
    ISkinsDataSource& _skinsManager;
};

}  // namespace brevok::Skins
