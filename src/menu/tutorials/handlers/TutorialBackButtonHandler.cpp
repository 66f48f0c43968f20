/*
 * Maps the start and finish events of TutorialSystem to the back button's strong hold. The config
 * is ignored, so each start needs its matching finish for the hold to be released.
 */
#include "menu/tutorials/handlers/TutorialBackButtonHandler.h"

#include "menu/shell/BackButtonWrapper.h"
#include "menu/tutorials/TutorialSystem.h"

namespace brevok::App::Tutorials {

void TutorialBackButtonHandler::Initialize() {
    _subscriptions.Add(_tutorialSystem.TutorialStarted,
                       [this](const Dravik::Tutorials::TutorialConfig&) { _backButtonWrapper.StrongDisable(); });
    _subscriptions.Add(_tutorialSystem.TutorialFinished,
                       [this](const Dravik::Tutorials::TutorialConfig&) { _backButtonWrapper.StrongEnable(); });
}

}  // namespace brevok::App::Tutorials
