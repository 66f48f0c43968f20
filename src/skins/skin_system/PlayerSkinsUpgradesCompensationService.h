// Once per install ("skins/upgrades_compensation" = 1 afterwards), lifts every unlocked card skin
// of the fighter, building and leader kinds to at least the level bots use at the player's
// campaign level (the bots' level times the rarity factor, rounded down). Raises no event.
#pragma once

#include "battle/progress/ILevelProvider.h"
#include "skins/skin_system/SkinsFilterService.h"

namespace brevok::Skins {

class PlayerSkinsUpgradesCompensationService final {
public:
    using Inject = platform::di::Inject<brevok::Gameplays::ILevelProvider&, IBotSkinsUpgradesConfig&,
                                        SkinsFilterService&, PlayerSkinsUpgradesDataProvider&,
                                        platform::ISettingsStore&>;
    PlayerSkinsUpgradesCompensationService(brevok::Gameplays::ILevelProvider& level,
                                           IBotSkinsUpgradesConfig& bots, SkinsFilterService& filters,
                                           PlayerSkinsUpgradesDataProvider& levels,
                                           platform::ISettingsStore& store)
        : _level(level), _bots(bots), _filters(filters), _levels(levels), _store(store) {}

    void RunCompensation();

private:
    brevok::Gameplays::ILevelProvider& _level;
    IBotSkinsUpgradesConfig& _bots;
    SkinsFilterService& _filters;
    PlayerSkinsUpgradesDataProvider& _levels;
    platform::ISettingsStore& _store;
};

}  // namespace brevok::Skins
