// Once per install, lifts every unlocked card skin of the fighter, building and leader kinds to at
// least the level bots use at the player's campaign level (the bots' level times the rarity factor,
// rounded down). Raises no event. It runs only against the bots' loaded config: before that nothing
// is lifted and nothing is marked, so a later call (or a later start) runs it.
#pragma once

#include <string_view>

#include "battle/progress/ILevelProvider.h"
#include "platform/core/Event.h"
#include "skins/skin_system/SkinsFilterService.h"

namespace brevok::Skins {

class PlayerSkinsUpgradesCompensationService final {
public:
    static constexpr std::string_view MarkKey = "skins/upgrades_compensation";
    // Builds that ran the compensation against bots' levels of 0 wrote MarkKey without lifting
    // anything, so the run counts as done only once this second mark is written as well.
    static constexpr std::string_view BotsConfigMarkKey = "skins/upgrades_compensation_bots_config";

    using Inject = platform::di::Inject<brevok::Gameplays::ILevelProvider&, IBotSkinsUpgradesConfig&,
                                        SkinsFilterService&, PlayerSkinsUpgradesDataProvider&,
                                        platform::ISettingsStore&>;
    PlayerSkinsUpgradesCompensationService(brevok::Gameplays::ILevelProvider& level,
                                           IBotSkinsUpgradesConfig& bots, SkinsFilterService& filters,
                                           PlayerSkinsUpgradesDataProvider& levels,
                                           platform::ISettingsStore& store)
        : _level(level), _bots(bots), _filters(filters), _levels(levels), _store(store) {}
    PlayerSkinsUpgradesCompensationService(const PlayerSkinsUpgradesCompensationService&) = delete;
    PlayerSkinsUpgradesCompensationService& operator=(const PlayerSkinsUpgradesCompensationService&) = delete;

    // True once the compensation has run against the bots' loaded config on this device.
    [[nodiscard]] bool IsDone() const;
    // Runs the compensation unless it is done or the bots' config is not ready yet (then it changes
    // and marks nothing). Returns IsDone() afterwards.
    bool RunCompensation();

    // A run lifted at least one skin. A run put off until the bots' config is ready comes after the
    // player's skins were built, so they are built again on this.
    platform::Event<> Lifted;

private:
    brevok::Gameplays::ILevelProvider& _level;
    IBotSkinsUpgradesConfig& _bots;
    SkinsFilterService& _filters;
    PlayerSkinsUpgradesDataProvider& _levels;
    platform::ISettingsStore& _store;
};

}  // namespace brevok::Skins
