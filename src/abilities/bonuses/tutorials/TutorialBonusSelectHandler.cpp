/*
 * Listens for bonus picks and moves the tutorial on when the current step was waiting for that
 * kind.
 */
#include "abilities/bonuses/tutorials/TutorialBonusSelectHandler.h"

#include "abilities/bonuses/PreBattleBonusesService.h"
#include "menu/tutorials/TutorialStepSystem.h"

namespace brevok::Bonuses::Tutorials {

void TutorialBonusSelectHandler::Initialize() {
    _subscriptions.Add(_preBattleBonusesService.Selected, [this](EBonusType type) { OnSelected(type); });
}

void TutorialBonusSelectHandler::OnSelected(EBonusType type) {
    if (!_tutorialStepSystem.IsTutorialActive()) {
        return;
    }
    // Read after the active check, so a step is requested only while a tutorial runs.
    const auto& step = _tutorialStepSystem.GetCurrentStep();
    if (step.EndTrigger().Id() != BonusSelectedTrigger) {
        return;
    }
    // A step waiting for EXTRA_BASE stays open when another kind is picked.
    if (step.EndTrigger().Parameter() == BonusTypeExtensions::MemberName(type)) {
        _tutorialStepSystem.ProceedNextStep(step);
    }
}

}  // namespace brevok::Bonuses::Tutorials
