/*
 * Evaluates quests' target entries through providers looked up by data type, and applies the
 * result to the quests. Two events lead here after Initialize: a collection turning active and a
 * provider announcing a change. Both select the affected quests from the container and pass each
 * to ApplyUnlockedState, which acts only on a difference. The state updater and the requirements
 * system then do their share before QuestEnabledChanged is raised.
 */
#include "quests/library/targets/QuestTargetController.h"

#include <stdexcept>

#include "platform/di/Inject.h"
#include "quests/library/model/BaseQuestTargetData.h"
#include "quests/library/model/QuestsContainer.h"
#include "quests/library/requirements/QuestsRequirementsSystem.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "quests/library/targets/IQuestTargetProvider.h"

namespace Dravik::Quests {

QuestTargetController::QuestTargetController(QuestSystemsController& questSystemsController,
                                             QuestsContainer& questsContainer,
                                             QuestsStateUpdater& questsStateUpdater,
                                             QuestsRequirementsSystem& questsRequirementsSystem,
                                             std::vector<IQuestTargetProvider*> providers)
    : _questSystemsController(questSystemsController),
      _questsContainer(questsContainer),
      _questsStateUpdater(questsStateUpdater),
      _questsRequirementsSystem(questsRequirementsSystem),
      _providers(std::move(providers)) {}

void QuestTargetController::Initialize() {
    for (IQuestTargetProvider* provider : _providers) {
        _providersByType[provider->DataType()] = provider;
        // One subscription is stored per provider, in provider order, which Dispose relies on. A
        // provider replaced in the map is still listened to.
        _providerSubscriptions.push_back(
            provider->Changed.Subscribe([this](std::type_index type) { OnProviderChanged(type); }));
    }
    _systemStateSubscription = _questSystemsController.QuestSystemStateChanged.Subscribe(
        [this](const std::string& collectionId, bool isActive) {
            OnQuestSystemStateChanged(collectionId, isActive);
        });
}

void QuestTargetController::Dispose() {
    // Index i pairs each subscription with its provider. Bounding the loop by the subscriptions
    // means that no provider is touched if Initialize never ran.
    for (std::size_t i = 0; i < _providerSubscriptions.size(); ++i) {
        _providers[i]->Changed.Unsubscribe(_providerSubscriptions[i]);
    }
    _providerSubscriptions.clear();
    _questSystemsController.QuestSystemStateChanged.Unsubscribe(_systemStateSubscription);
    _systemStateSubscription = 0;
}

bool QuestTargetController::EvaluateIsUnlocked(const QuestWrapper& quest) const {
    for (const auto& target : quest.Targets()) {
        const BaseQuestTargetData& entry = *target;
        // Through the reference, typeid yields the entry's derived type, the key under which its
        // provider was registered.
        const std::type_index type(typeid(entry));
        const auto provider = _providersByType.find(type);
        if (provider == _providersByType.end()) {
            throw std::out_of_range("QuestTargetController->EvaluateIsUnlocked: no target provider for " +
                                    platform::di::TypeName(type) + " of quest '" + quest.Id() + "'");
        }
        // The first failing entry ends the check, so a missing provider for a later entry goes
        // unnoticed until the earlier ones hold.
        if (!provider->second->Evaluate(entry)) {
            return false;
        }
    }
    return true;
}

void QuestTargetController::ApplyUnlockedState(QuestWrapper& quest) {
    const bool isUnlocked = EvaluateIsUnlocked(quest);
    // Makes repeated announcements harmless: if one of two targets holds and the other still
    // fails, a disabled quest stays as it is, with no reset and no event.
    if (isUnlocked == quest.IsEnabled()) {
        return;
    }
    const bool isCollectionActive = _questSystemsController.IsActive(quest.QuestsCollectionId());
    if (isUnlocked) {
        quest.SetEnabled(true);
        _questsStateUpdater.UpdateQuestState(quest);
        // In an inactive collection the flag and state still change, but requirements are left
        // unconnected.
        if (isCollectionActive) {
            _questsRequirementsSystem.SubscribeToQuestCompleteRequirements(quest);
        }
        QuestEnabledChanged.Invoke(quest, true);
        return;
    }
    // Requirements are disconnected before the reset, so they are no longer listened to while the
    // quest's progress is cleared.
    if (isCollectionActive) {
        _questsRequirementsSystem.UnsubscribeFromQuestCompleteRequirements(quest);
    }
    quest.Reset();
    quest.SetEnabled(false);
    QuestEnabledChanged.Invoke(quest, false);
}

void QuestTargetController::OnQuestSystemStateChanged(const std::string& collectionId, bool isActive) {
    // Deactivation leaves the enabled flags as they are; they are evaluated again at the next
    // activation.
    if (!isActive) {
        return;
    }
    for (QuestWrapper* quest : _questsContainer.GetAllByType(collectionId)) {
        ApplyUnlockedState(*quest);
    }
}

void QuestTargetController::OnProviderChanged(std::type_index type) {
    // The list is live, but applying states never spawns quests, so it does not grow meanwhile.
    for (QuestWrapper* quest : _questsContainer.GetByTargetType(type)) {
        ApplyUnlockedState(*quest);
    }
}

}  // namespace Dravik::Quests
