// A developer's shortcut to the end of a battle: it clears the map of fighters and has one side
// capture every building of the current stage at once, so the objective's own check then decides
// the battle as it would after a real victory. Main thread only.
#pragma once

#include "app/types/PlayerType.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class FightersSpawner;
class FightersWaveSpawner;
class ILevelController;

namespace Reinforcements {
class FightersReinforcement;
}

class GameplayCompleteSimulator final {
public:
    using Inject = platform::di::Inject<ILevelController&, FightersSpawner&, FightersWaveSpawner&,
                                        Reinforcements::FightersReinforcement*>;
    // The reinforcement offer may be absent: a loss then needs no switching off.
    GameplayCompleteSimulator(ILevelController& levelController, FightersSpawner& fightersSpawner,
                              FightersWaveSpawner& fightersWaveSpawner,
                              Reinforcements::FightersReinforcement* fightersReinforcement);
    GameplayCompleteSimulator(const GameplayCompleteSimulator&) = delete;
    GameplayCompleteSimulator& operator=(const GameplayCompleteSimulator&) = delete;

    // The player takes every building. Nothing happens without a loaded level.
    void Win();
    // The first bot takes every building; withoutReinforcement first switches the offer off for
    // this battle, so the loss is not postponed.
    void Lose(bool withoutReinforcement);

private:
    void MakeWinner(app::PlayerType owner);

    ILevelController& _levelController;
    FightersSpawner& _fightersSpawner;
    FightersWaveSpawner& _fightersWaveSpawner;
    Reinforcements::FightersReinforcement* _fightersReinforcement = nullptr;
};

}  // namespace brevok::Gameplays
