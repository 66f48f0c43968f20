/*
 * Damage either lowers a fighter's amount or hands over to Kill, so a lethal hit goes through the
 * same order of steps as a direct kill.
 */
#include "battle/fighters/FighterLifeService.h"

#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterEvents.h"
#include "battle/fighters/IRebornAfterDieResolver.h"
#include "battle/data/BattleStepEvents.h"

namespace brevok::Gameplays {

void FighterLifeService::Kill(Fighter& fighter, app::PlayerType killer, EFighterFXEffect effect) {
    const bool reborn = _rebornAfterDieResolver && _rebornAfterDieResolver->TryReborn(fighter, killer);
    // A reborn fighter gets no burst, yet the event and Die still follow.
    if (effect != EFighterFXEffect::NONE && !reborn && _stepEvents) {
        RecordFighterBurst(*_stepEvents, fighter, static_cast<int>(effect));
    }
    _fighterEvents.InvokeFighterKilled(fighter, killer);
    fighter.Die(killer);
}

void FighterLifeService::Damage(Fighter& fighter, int damage, app::PlayerType damageOwner,
                                EFighterFXEffect effect) {
    // With an amount of 5, damage 4 leaves 1 and the fighter lives; damage 5 kills.
    if (fighter.Amount() - damage < 1) {
        Kill(fighter, damageOwner, effect);
        return;
    }
    fighter.SetAmount(fighter.Amount() - damage);
}

}  // namespace brevok::Gameplays
