// The player's loadout for the battle analytics: the current building, fighter and leader skins by
// their pretty ids, each with its upgrade level. Main thread.
#pragma once

#include "battle/analytics/ISkinsAnalyticsDataProvider.h"
#include "platform/di/Inject.h"

namespace Quenby::SkinSystem {
class SkinSystem;
}

namespace brevok::Skins {

class PlayerSkinsUpgradesDataProvider;

class SkinsAnalyticsDataProvider final : public Gameplays::Analytics::ISkinsAnalyticsDataProvider {
public:
    using Interfaces = platform::di::Interfaces<Gameplays::Analytics::ISkinsAnalyticsDataProvider>;
    using Inject = platform::di::Inject<Quenby::SkinSystem::SkinSystem&, PlayerSkinsUpgradesDataProvider&>;
    SkinsAnalyticsDataProvider(Quenby::SkinSystem::SkinSystem& skins, PlayerSkinsUpgradesDataProvider& levels)
        : _skins(skins), _levels(levels) {}
    SkinsAnalyticsDataProvider(const SkinsAnalyticsDataProvider&) = delete;
    SkinsAnalyticsDataProvider& operator=(const SkinsAnalyticsDataProvider&) = delete;

    // Always true; a type without a current skin is reported as an empty name at level 0.
    bool TryGetData(Gameplays::Analytics::LevelSkinsAnalyticsEventData& data) override;

private:
    Quenby::SkinSystem::SkinSystem& _skins;
    PlayerSkinsUpgradesDataProvider& _levels;
};

}  // namespace brevok::Skins
