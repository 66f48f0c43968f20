// Connects the requirements of every enabled quest of an active collection to the bound
// requirement behaviours, and relays each behaviour's count as its own RepeatCountIncreased. A
// requirement is connected at most once, whatever the number of calls. The counts a behaviour holds
// for the frame's end are reported in the late phase (before the quests' commit), and before any
// other count is relayed, so the quests take every count in the order its event came.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "quests/library/requirements/IRequirementBehaviour.h"
#include "quests/library/systems/IQuestModule.h"

namespace Dravik::Quests {

class QuestsContainer;

class QuestsRequirementsSystem final : public IQuestModule,
                                       public platform::di::ILateTickable,
                                       public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<QuestsContainer&, std::vector<IRequirementBehaviour*>>;
    using Interfaces = platform::di::Interfaces<IQuestModule>;

    QuestsRequirementsSystem(QuestsContainer& questsContainer,
                             std::vector<IRequirementBehaviour*> requirementBehaviours);
    QuestsRequirementsSystem(const QuestsRequirementsSystem&) = delete;
    QuestsRequirementsSystem& operator=(const QuestsRequirementsSystem&) = delete;

    // On the first active collection, relays the behaviours; then connects the collection.
    void Activate(const std::string& collectionId) override;
    // Disconnects the collection; on the last one, stops relaying.
    void Deactivate(const std::string& collectionId) override;
    // Reports the frame's held counts.
    void LateTick() override;
    // Reports what is held, then stops relaying.
    void Dispose() override;

    // Every behaviour reports the counts it holds, in binding order.
    void ReportPendingCounts();

    // Connects every enabled quest of the collection, whatever its state.
    void SubscribeToAllQuestsRequirements(const std::string& collectionType);
    // Connects each requirement of the quest that is not connected yet, to every behaviour in order.
    void SubscribeToQuestCompleteRequirements(QuestWrapper& quest);
    // Disconnects each requirement of the quest from every behaviour.
    void UnsubscribeFromAllQuestRequirements(QuestWrapper& quest);
    void UnsubscribeFromQuestCompleteRequirements(QuestWrapper& quest) {
        UnsubscribeFromAllQuestRequirements(quest);
    }
    // Disconnects every quest of the collection, enabled or not.
    void UnsubscribeFromAllRequirementsByType(const std::string& collectionType);
    // Disconnects every quest in the container.
    void UnsubscribeFromAllRequirements();

    // True while the requirement is connected.
    [[nodiscard]] bool IsSubscribed(const QuestRequirementWrapper& requirement) const;

    // (quest, requirement, times) for one report, relayed unchanged.
    platform::Event<QuestWrapper&, QuestRequirementWrapper&, int> RepeatCountIncreased;

private:
    void SubscribeRelay();
    void UnsubscribeRelay();

    QuestsContainer& _questsContainer;
    std::vector<IRequirementBehaviour*> _requirementBehaviours;
    std::unordered_set<const QuestRequirementWrapper*> _subscribedCompleteRequirements;
    std::vector<platform::SubscriptionId> _relaySubscriptions;
    int _activationCount = 0;
};

}  // namespace Dravik::Quests
