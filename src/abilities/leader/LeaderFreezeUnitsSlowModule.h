// The freeze's side on fighters, one per freezing owner and reused by each of its runs: while
// active, every fighter of the owner's enemies (in play at activation or spawned during the run)
// carries a Speed impact (cumulative, the freeze factor) and shows the freeze look; a fighter
// leaving play is released. The handles sit in a table indexed by the fighter's pool slot, sized to
// the spawner's pool before the battle, each entry remembering which life of the slot it slowed, so
// activation, spawns and despawns allocate nothing. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/types/PlayerType.h"
#include "battle/stats/StatImpact.h"
#include "battle/stats/StatImpactHandle.h"

namespace brevok::Gameplays {
class Fighter;
class FightersSpawner;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::Abilities {

class LeaderFreezeUnitsSlowModule final {
public:
    LeaderFreezeUnitsSlowModule(app::PlayerType owner, Gameplays::StatsController& stats,
                                Gameplays::FightersSpawner& fightersSpawner);
    LeaderFreezeUnitsSlowModule(const LeaderFreezeUnitsSlowModule&) = delete;
    LeaderFreezeUnitsSlowModule& operator=(const LeaderFreezeUnitsSlowModule&) = delete;

    // Room for a pool of this many fighters; never shrinks.
    void Reserve(std::size_t poolSize);
    [[nodiscard]] bool IsActive() const { return _isActive; }
    // The fighter, in this life of its slot, carries this module's impact.
    [[nodiscard]] bool IsSlowed(const Gameplays::Fighter& fighter) const;

    // Slows every enemy fighter in play with impact; a second call while active logs a warning
    // and changes nothing.
    void Activate(const Gameplays::StatImpact& speedImpact);
    // Releases every slowed fighter; nothing while inactive.
    void Deactivate();
    void OnFighterSpawned(Gameplays::Fighter& fighter);
    void OnFighterDespawned(Gameplays::Fighter& fighter);

private:
    struct SlowedFighter {
        Gameplays::Fighter* TheFighter = nullptr;
        std::uint32_t Life = 0;
        Gameplays::StatImpactHandle Handle;
    };

    void ApplyToFighter(Gameplays::Fighter& fighter);
    void RemoveFromFighter(Gameplays::Fighter& fighter);
    // The fighter's entry, grown only for a fighter made past the reserved pool.
    [[nodiscard]] SlowedFighter& EntryOf(const Gameplays::Fighter& fighter);

    app::PlayerType _owner;
    Gameplays::StatsController& _statsController;
    Gameplays::FightersSpawner& _fightersSpawner;
    Gameplays::StatImpact _speedImpact;
    std::vector<SlowedFighter> _fighterImpactHandles;
    std::vector<Gameplays::Fighter*> _currentFighters;
    std::size_t _slowedCount = 0;
    bool _isActive = false;
};

}  // namespace brevok::Abilities
