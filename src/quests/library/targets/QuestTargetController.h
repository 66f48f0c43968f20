// Keeps every quest's enabled flag equal to its unlock state: a quest is unlocked when every one of
// its target entries holds for the provider of the entry's type (no targets: unlocked). Applied to
// a collection's quests when it is activated and to the holders of a type when its provider
// announces a change. Unlocking takes the rule state with the event and, in an active collection,
// connects the requirements; locking disconnects them and resets the quest (state NONE, no event).
#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "quests/library/targets/IQuestTargetProvider.h"

namespace Dravik::Quests {

class IQuestTargetProvider;
class QuestSystemsController;
class QuestWrapper;
class QuestsContainer;
class QuestsRequirementsSystem;
class QuestsStateUpdater;

class QuestTargetController final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<QuestSystemsController&, QuestsContainer&, QuestsStateUpdater&,
                                        QuestsRequirementsSystem&, std::vector<IQuestTargetProvider*>>;

    QuestTargetController(QuestSystemsController& questSystemsController, QuestsContainer& questsContainer,
                          QuestsStateUpdater& questsStateUpdater,
                          QuestsRequirementsSystem& questsRequirementsSystem,
                          std::vector<IQuestTargetProvider*> providers);
    QuestTargetController(const QuestTargetController&) = delete;
    QuestTargetController& operator=(const QuestTargetController&) = delete;

    // Registers the providers by data type (a later one of a type replaces an earlier one) and
    // listens to them and to collection activations.
    void Initialize() override;
    void Dispose() override;

    // True when every target entry of the quest holds. Throws std::out_of_range for an entry whose
    // type has no provider.
    [[nodiscard]] bool EvaluateIsUnlocked(const QuestWrapper& quest) const;
    // Brings the quest's enabled flag to its unlock state; nothing when they agree.
    void ApplyUnlockedState(QuestWrapper& quest);

    // (quest, is enabled) after the flag changed.
    platform::Event<QuestWrapper&, bool> QuestEnabledChanged;

private:
    void OnQuestSystemStateChanged(const std::string& collectionId, bool isActive);
    void OnProviderChanged(std::type_index type);

    QuestSystemsController& _questSystemsController;
    QuestsContainer& _questsContainer;
    QuestsStateUpdater& _questsStateUpdater;
    QuestsRequirementsSystem& _questsRequirementsSystem;
    std::vector<IQuestTargetProvider*> _providers;
    std::map<std::type_index, IQuestTargetProvider*> _providersByType;
    std::vector<platform::SubscriptionId> _providerSubscriptions;
    platform::SubscriptionId _systemStateSubscription = 0;
};

}  // namespace Dravik::Quests
