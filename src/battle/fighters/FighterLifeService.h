// The one way to hurt or kill a fighter, so that the kill event and the rebirth skill are always
// honoured. Main thread only.
#pragma once

#include "app/types/PlayerType.h"
#include "battle/fighters/EFighterFXEffect.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class BattleStepEvents;
class Fighter;
class FighterEvents;
class IRebornAfterDieResolver;

class FighterLifeService final {
public:
    using Inject = platform::di::Inject<FighterEvents&, BattleStepEvents*, IRebornAfterDieResolver*>;
    // The step events and the rebirth resolver may be null: no effect recorded, no rebirth.
    FighterLifeService(FighterEvents& events, BattleStepEvents* stepEvents, IRebornAfterDieResolver* reborn)
        : _fighterEvents(events), _stepEvents(stepEvents), _rebornAfterDieResolver(reborn) {}

    // Asks the rebirth skill, records the effect's burst unless reborn, raises FighterKilled, then
    // Die.
    void Kill(Fighter& fighter, app::PlayerType killer, EFighterFXEffect effect);
    // Kills when the amount minus damage is below 1, else lowers the amount (no effect).
    void Damage(Fighter& fighter, int damage, app::PlayerType damageOwner, EFighterFXEffect effect);

private:
    FighterEvents& _fighterEvents;
    BattleStepEvents* _stepEvents = nullptr;
    IRebornAfterDieResolver* _rebornAfterDieResolver = nullptr;
};

}  // namespace brevok::Gameplays
