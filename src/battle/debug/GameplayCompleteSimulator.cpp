/*
 * Ends a battle by force through the normal capture path: both entry points meet in MakeWinner,
 * which empties the map and then places one oversized stack on each building the chosen side does
 * not own. No owner is changed here; the buildings fall only once the battle steps on.
 */
#include "battle/debug/GameplayCompleteSimulator.h"

#include <algorithm>
#include <array>

#include "battle/buildings/Building.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/reinforcements/FightersReinforcement.h"
#include "battle/waves/FightersWaveSpawner.h"

namespace brevok::Gameplays {

GameplayCompleteSimulator::GameplayCompleteSimulator(
    ILevelController& levelController, FightersSpawner& fightersSpawner,
    FightersWaveSpawner& fightersWaveSpawner, Reinforcements::FightersReinforcement* fightersReinforcement)
    : _levelController(levelController),
      _fightersSpawner(fightersSpawner),
      _fightersWaveSpawner(fightersWaveSpawner),
      _fightersReinforcement(fightersReinforcement) {}

void GameplayCompleteSimulator::Win() {
    MakeWinner(app::PlayerType::Player);
}

void GameplayCompleteSimulator::Lose(bool withoutReinforcement) {
    if (withoutReinforcement && _fightersReinforcement != nullptr) {
        _fightersReinforcement->DisableReinforcementForThisGame();
    }
    MakeWinner(app::PlayerType::Second);
}

void GameplayCompleteSimulator::MakeWinner(app::PlayerType owner) {
    LevelInfo* level = _levelController.CurrentLevel();
    if (level == nullptr) {
        return;
    }
    // Clearing comes before the loop: done after it, this call would also remove the stacks that
    // are to capture the buildings.
    _fightersSpawner.DespawnAllFighters();
    for (Building* building : level->CurrentBuildings()) {
        // Stands before the owner check so that the winner's own buildings stop sending too.
        _fightersWaveSpawner.StopSending(*building);
        if (building->Owner() == owner) {
            continue;
        }
        // Spawned on the building itself, the stack arrives on the next step and takes it whatever
        // it holds or may hold.
        const glm::vec2 at = building->Position2D();
        const std::array<glm::vec2, 2> path{at, at};
        // Ten times the count and the limit together: 12 inside with a limit of 30 gives 420. A
        // negative sum becomes 0.
        const int amount = std::max(
            0, (building->CurrentPopulation() + building->GetPopulation().CurrentPopulationLimit()) * 10);
        FighterSpawnInfo& info = _fightersSpawner.Spawn(owner, at, 0.0f, nullptr, building, path, amount);
        info.Amount = amount;
    }
}

}  // namespace brevok::Gameplays
