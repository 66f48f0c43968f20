/*
 * Turns quest state changes into attempts to end a tutorial step. Initialize subscribes to the
 * updater's event, the callback drops all states but COLLECTED, and the rest go to TryProceed with
 * a matcher that compares the step's parameter with the quest's id.
 */
#include "quests/game/tutorials/TutorialQuestStateUpdateHandler.h"

#include "menu/tutorials/handlers/TutorialStepEndTrigger.h"
#include "quests/library/model/EQuestState.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/systems/QuestsStateUpdater.h"

namespace brevok::App::Tutorials {

void TutorialQuestStateUpdateHandler::Initialize() {
    _subscriptions.Add(_questsStateUpdater.QuestStateChanged,
                       [this](Dravik::Quests::QuestWrapper& quest) { OnQuestStateChanged(quest); });
}

void TutorialQuestStateUpdateHandler::OnQuestStateChanged(const Dravik::Quests::QuestWrapper& quest) {
    if (quest.QuestState() != Dravik::Quests::EQuestState::COLLECTED) {
        return;
    }
    // The matcher compares ids exactly: for quest "daily_1" the parameter "daily_1" matches,
    // "Daily_1" does not. IgnoreCase applies to the trigger key, not to this comparison.
    TutorialStepEndTrigger::TryProceed(_tutorialStepSystem, TriggerKeys::QUEST_COLLECTED, ETriggerIdMatch::IgnoreCase,
                                       [&quest](std::string_view parameter) { return parameter == quest.Id(); });
}

}  // namespace brevok::App::Tutorials
