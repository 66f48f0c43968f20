/*
 * Adapts the quests library to what the notifications and the mini shop expect. Queries are passed
 * on at the moment of the call and nothing is cached here, so answers follow the current state.
 * The mini shop side also repeats the library's state event as its own, which lets its listeners
 * stay unaware of the quest systems.
 */
#include "quests/game/seams/QuestsFeatureSeams.h"

#include "platform/core/Log.h"
#include "quests/game/remote/QuestsRemoteConfig.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/model/QuestsCollectionIdContainer.h"
#include "quests/library/model/QuestsContainer.h"
#include "quests/library/panel/IQuestViewController.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/timer/IQuestTimerStrategy.h"
#include "quests/library/timer/QuestResetTimerService.h"

namespace brevok::Quests {

std::vector<std::string> QuestsNotificationsSource::QuestsCollectionIds() const {
    return _ids.QuestCollectionIds();
}

bool QuestsNotificationsSource::IsActive(const std::string& collectionId) const {
    return _systems.IsActive(collectionId);
}

std::vector<Dravik::Notifications::EQuestState> QuestsNotificationsSource::GetQuestStates(
    const std::string& collectionId) const {
    std::vector<Dravik::Notifications::EQuestState> states;
    for (const Dravik::Quests::QuestWrapper* quest : _quests.GetAllByType(collectionId)) {
        // The conversion goes by number, so both enums must keep equal values for equal states. A
        // quest whose state is 2 becomes the notification state numbered 2, whatever its name;
        // reordering one enum would still compile but report wrong states.
        states.push_back(
            static_cast<Dravik::Notifications::EQuestState>(static_cast<int>(quest->QuestState())));
    }
    return states;
}

app::DateTime QuestsNotificationsSource::PreviousResetTime(const std::string& collectionId) const {
    // Checked before Get, so a collection without a timer never reaches the lookup and gets the
    // default time instead.
    if (!_timers.Has(collectionId)) {
        return {};
    }
    return _timers.Get(collectionId).PreviousTriggerTime();
}

QuestsMiniShop::QuestsMiniShop(Dravik::Quests::QuestSystemsController& systems,
                               const Remote::QuestsRemoteConfig& config,
                               Dravik::Quests::IQuestViewController& questViewController)
    : _systems(systems), _config(config), _questViewController(questViewController) {
    // Repeats each announcement with the same id and flag. The callback holds this object's
    // address, so the object must stay in place while subscribed.
    _subscriptions.Add(_systems.QuestSystemStateChanged, [this](const std::string& id, bool isActive) {
        QuestSystemStateChanged.Invoke(id, isActive);
    });
}

bool QuestsMiniShop::IsActive(std::string_view collectionId) const {
    // The library takes a std::string, so the view is copied into a temporary for the call.
    return _systems.IsActive(std::string(collectionId));
}

int QuestsMiniShop::QuestsStartShowFromLevel() const {
    return _config.QuestsStartShowFromLevel();
}

void QuestsMiniShop::Show(std::string_view collectionId) {
    _questViewController.Show(std::string(collectionId));
}

}  // namespace brevok::Quests
