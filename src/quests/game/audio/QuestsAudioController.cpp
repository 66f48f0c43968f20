/*
 * Once initialized, answers each quest that turns COLLECTED with a log line and one sound.
 */
#include "quests/game/audio/QuestsAudioController.h"

#include <string>

#include "platform/core/Log.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "services/audio/AudioWrapper.h"

namespace brevok::Quests {

void QuestsAudioController::Initialize() {
    // The lambda captures nothing, since the sound name is a static constant, so it holds no
    // pointer to the controller.
    _subscriptions.Add(_states.QuestStateChanged, [](Dravik::Quests::QuestWrapper& quest) {
        if (quest.QuestState() == Dravik::Quests::EQuestState::COLLECTED) {
            platform::Log::Info("QuestsAudioController", "OnQuestStateChanged",
                                std::string(CollectSound) + " for '" + quest.Id() + "'");
            Dravik::Audio::AudioWrapper::PlaySoundAndForget(CollectSound, 1.0f);
        }
    });
}

}  // namespace brevok::Quests
