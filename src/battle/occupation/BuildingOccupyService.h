// The arrival rule: a fighter reaching its target reinforces an own building, or damages any other
// through the damage chain and captures it when the damage exceeds what was left. Also damage that
// never captures, for strikes from the sky. Holds no state between calls. Main thread only.
#pragma once

#include <vector>

#include "app/types/PlayerType.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class Building;
class BuildingsEventsBus;
class Fighter;
class FightersWaveSpawner;
class IBuildingDamageModifier;

class BuildingOccupyService final {
public:
    using Inject = platform::di::Inject<std::vector<IBuildingDamageModifier*>, BuildingsEventsBus&,
                                        FightersWaveSpawner*>;
    // The sends of a captured building are stopped when the wave spawner is bound.
    BuildingOccupyService(std::vector<IBuildingDamageModifier*> modifiers,
                          BuildingsEventsBus& buildingsEvents, FightersWaveSpawner* waveSpawner);

    // True when the fighter reinforced an own building or captured the target. overflow: units that
    // found no room (a hard cap).
    bool TryOccupy(Building& target, Fighter& fighter, int& overflow);
    // The chain's damage, removed without capture, attack event or stopped sends; returns what was
    // removed.
    float ApplyDamageWithoutCapture(Building& target, app::PlayerType attacker, float damage);

private:
    [[nodiscard]] float ApplyDamageModifiers(Building& target, app::PlayerType attacker, float damage) const;

    std::vector<IBuildingDamageModifier*> _damageModifiers;
    BuildingsEventsBus& _buildingsEvents;
    FightersWaveSpawner* _fightersWaveSpawner = nullptr;
};

}  // namespace brevok::Gameplays
