// Decides whether perks are shown to this player, by one of three policies: hide for all (the
// default, applied at start), always show, or hide for old players (a player who already had
// upgrades on the first start with perks never sees them; a new player does, for good). The
// hide-for-old flags "is_first_game_with_perks" and "has_upgraded_stats_on_start" are saved and
// committed when they change. One per app; main thread.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::Skins::Upgrades {
class UpgradesController;
}

namespace brevok::CoreUpgrades::Perks {

class PerkActiveStateDetector final : public platform::di::IInitializable {
public:
    static constexpr const char* IS_FIRST_GAME_WITH_PERKS_KEY = "is_first_game_with_perks";
    static constexpr const char* HAS_UPGRADED_STATS_ON_START_KEY = "has_upgraded_stats_on_start";
    static constexpr bool IS_DETECTING_ENABLED = false;

    using Inject = platform::di::Inject<platform::ISettingsStore&, Skins::Upgrades::UpgradesController&>;
    PerkActiveStateDetector(platform::ISettingsStore& store, Skins::Upgrades::UpgradesController& upgrades)
        : _store(store), _upgradesController(upgrades) {}
    PerkActiveStateDetector(const PerkActiveStateDetector&) = delete;
    PerkActiveStateDetector& operator=(const PerkActiveStateDetector&) = delete;

    // Applies hide-for-all.
    void Initialize() override;

    [[nodiscard]] bool ShouldShowPerks() const { return _shouldShowPerks; }

    // Each policy sets ShouldShowPerks, then raises ShouldShowPerksChanged with it.
    void HideForAllPlayers();
    void AlwaysShowPerks();
    void HideForOldPlayers();

    platform::Event<bool> ShouldShowPerksChanged;

private:
    void SetShouldShowPerks(bool value);

    platform::ISettingsStore& _store;
    Skins::Upgrades::UpgradesController& _upgradesController;
    bool _shouldShowPerks = false;
};

}  // namespace brevok::CoreUpgrades::Perks
