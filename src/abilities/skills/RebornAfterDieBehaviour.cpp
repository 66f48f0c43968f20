/*
 * Decides whether a killed fighter sends a ghost back to its spawner, and starts that ghost.
 * InternalApply and InternalRemove keep a chance and a speed multiplier per owner, and TryReborn
 * reads them at each kill, handing a successful case to the effect system.
 */
#include "abilities/skills/RebornAfterDieBehaviour.h"

#include "abilities/skills/RebornAfterDieFXSystem.h"
#include "battle/buildings/Building.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/stats/CachedStat.h"

namespace brevok::Skills {

RebornAfterDieBehaviour::RebornAfterDieBehaviour(Gameplays::FightersSpawner& spawner,
                                                 RebornAfterDieFXSystem& fxSystem,
                                                 Gameplays::BattleRandom& random)
    : _fightersSpawner(spawner), _fxSystem(fxSystem), _random(XorShift32::FromBattle(random)) {}

void RebornAfterDieBehaviour::InternalApply(app::PlayerType owner, int level) {
    const std::size_t index = OwnerIndex(owner);
    _chances[index] = SkillConfig->GetValue(level);
    _flightSpeedMultipliers[index] = SkillConfig->GetFlightSpeedMultiplier(level);
}

void RebornAfterDieBehaviour::InternalRemove(app::PlayerType owner) {
    const std::size_t index = OwnerIndex(owner);
    // The empty optional is what TryReborn takes as "no skill".
    _chances[index].reset();
    _flightSpeedMultipliers[index] = 0.0f;
}

bool RebornAfterDieBehaviour::TryReborn(Gameplays::Fighter& fighter, app::PlayerType killerOwner) {
    const app::PlayerType owner = fighter.Owner();
    const std::size_t index = OwnerIndex(owner);
    // Checked before the draw, so kills that cannot count use up no random number.
    if (killerOwner == owner || !_chances[index]) {
        return false;
    }
    // The comparison is strict, so a chance of 0 fails even on a draw of 0.
    if (!(_random.NextFloat() < *_chances[index])) {
        return false;
    }
    // Looked up after the draw: moving it earlier would change which draws later kills get for the
    // same seed.
    const Gameplays::FighterSpawnInfo* info = _fightersSpawner.FindSpawnInfo(fighter);
    // A missing target does not block the rebirth.
    if (!info || !info->Spawner || info->Spawner->Owner() != owner ||
        (info->Target && info->Target->Owner() == owner)) {
        return false;
    }
    const Gameplays::CachedStat* speedStat = fighter.Data().SpeedStat;
    const float speed = _flightSpeedMultipliers[index] * (speedStat ? speedStat->Value() : 0.0f);
    const glm::vec2 position = fighter.Position2D();
    const glm::vec2 destination = info->Spawner->Position2D();
    _fxSystem.Play({position.x, position.y, 0.0f}, fighter.Scale(), {destination.x, destination.y, 0.0f},
                   *info->Spawner, owner, speed);
    return true;
}

}  // namespace brevok::Skills
