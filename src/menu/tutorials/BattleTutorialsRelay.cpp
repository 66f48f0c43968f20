/*
 * Passes the tutorial system's start and finish signals on as its own between Initialize and
 * Dispose, reduced to the tutorial's id.
 */
#include "menu/tutorials/BattleTutorialsRelay.h"

#include "menu/tutorials/TutorialConfig.h"
#include "menu/tutorials/TutorialSystem.h"

namespace Dravik::Tutorials {

void BattleTutorialsRelay::Initialize() {
    // Both handlers capture this, so Dispose must run before the relay is destroyed.
    _started = _tutorialSystem.TutorialStarted.Subscribe(
        [this](const TutorialConfig& config) { TutorialStarted.Invoke(config.Id()); });
    _finished = _tutorialSystem.TutorialFinished.Subscribe(
        [this](const TutorialConfig& config) { TutorialFinished.Invoke(config.Id()); });
}

void BattleTutorialsRelay::Dispose() {
    _tutorialSystem.TutorialStarted.Unsubscribe(_started);
    _tutorialSystem.TutorialFinished.Unsubscribe(_finished);
    _started = _finished = 0;
}

}  // namespace Dravik::Tutorials
