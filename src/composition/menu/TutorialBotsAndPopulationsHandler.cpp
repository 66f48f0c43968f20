/*
 * Turns the tutorial and battle events into one hold on the battle, tracked by a single flag. The
 * start handler raises the flag, locks production and stops the bots; the finish handler undoes
 * this. A battle stop only asks the tutorial system to stop, leaving the release to the finish
 * handler. Initialize must run before a tutorial starts, or its start goes unnoticed.
 */
#include "composition/menu/TutorialBotsAndPopulationsHandler.h"

#include "battle/buildings/Building.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/population/Population.h"
#include "battle/state/GameplayStateController.h"
#include "bots/setup/BotsInitializator.h"
#include "menu/tutorials/TutorialConfig.h"
#include "menu/tutorials/TutorialSystem.h"

namespace brevok::App::Tutorials {

void TutorialBotsAndPopulationsHandler::Initialize() {
    _subscriptions.Add(_tutorialSystem.TutorialStarted,
                       [this](const Dravik::Tutorials::TutorialConfig& config) { OnTutorialStarted(config); });
    _subscriptions.Add(_tutorialSystem.TutorialFinished,
                       [this](const Dravik::Tutorials::TutorialConfig& config) { OnTutorialFinished(config); });
    // Fighters in flight may decide the battle while it is held; the tutorial must not outlive it.
    _subscriptions.Add(_gameplayStateController.GameStopped, [this](Gameplays::StopType) {
        // Without this test, a battle stop would also cancel a tutorial other than the one handled
        // here.
        if (_holding) {
            _tutorialSystem.StopTutorial(false);
        }
    });
}

void TutorialBotsAndPopulationsHandler::OnTutorialStarted(const Dravik::Tutorials::TutorialConfig& config) {
    if (config.Id() != TutorialKeys::ID) {
        return;
    }
    _holding = true;
    SetProductionLocked(true);
    _botsInitializator.StopBots(true);
}

void TutorialBotsAndPopulationsHandler::OnTutorialFinished(const Dravik::Tutorials::TutorialConfig& config) {
    if (config.Id() != TutorialKeys::ID) {
        return;
    }
    _holding = false;
    SetProductionLocked(false);
    // A battle that has stopped has stopped its bots for good; resuming them would restart them.
    if (_gameplayStateController.IsGameStarted()) {
        _botsInitializator.ResumeBots();
    }
}

void TutorialBotsAndPopulationsHandler::SetProductionLocked(bool locked) {
    Gameplays::LevelInfo* level = _levelController.CurrentLevel();
    // With no current level there are no buildings to lock or unlock; the callers still update the
    // flag and handle the bots.
    if (level == nullptr) {
        return;
    }
    for (Gameplays::Building* building : level->CurrentBuildings()) {
        building->GetPopulation().SetLockedPopulationProduction(locked);
    }
}

}  // namespace brevok::App::Tutorials
