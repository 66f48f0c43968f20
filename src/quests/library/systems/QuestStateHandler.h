// Counts requirement progress into quests, unsubscribes a quest's requirements once it is
// collected, and resets a collection when its timer fires. A report of several counts is taken as
// that many single counts would be: a quest takes counts only while AVAILABLE, so the count that
// completes it is the last one taken, raised on its own after the counts before it.
#pragma once

#include <map>
#include <string>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "quests/library/systems/IQuestDisposableModule.h"
#include "quests/library/systems/IQuestInitializableModule.h"
#include "quests/library/systems/IQuestModule.h"

namespace Dravik::Quests {

namespace Timer {
class QuestResetTimerService;
}
class QuestRequirementWrapper;
class QuestWrapper;
class QuestsProvider;
class QuestsRequirementsSystem;
class QuestsStateUpdater;

class QuestStateHandler final : public IQuestModule,
                                public IQuestInitializableModule,
                                public IQuestDisposableModule,
                                public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<QuestsStateUpdater&, QuestsRequirementsSystem&,
                                        Timer::QuestResetTimerService&, QuestsProvider&>;
    using Interfaces =
        platform::di::Interfaces<IQuestModule, IQuestInitializableModule, IQuestDisposableModule>;
    // (quest, current progress, previous progress): sums of the quest's counts; a report of several
    // counts moves the sum by more than one at once.
    using QuestProgressChangedDelegate = platform::Event<QuestWrapper&, int, int>;

    QuestStateHandler(QuestsStateUpdater& questsStateUpdater,
                      QuestsRequirementsSystem& questsRequirementsSystem,
                      Timer::QuestResetTimerService& questResetTimerService, QuestsProvider& questsProvider);
    QuestStateHandler(const QuestStateHandler&) = delete;
    QuestStateHandler& operator=(const QuestStateHandler&) = delete;

    // On the first initialized collection, listens to counts and state changes.
    void InitializeSystem(const std::string& collectionId) override;
    // On the last disposed collection, stops listening.
    void DisposeSystem(const std::string& collectionId) override;
    // Listens to the collection timer's Reset.
    void Activate(const std::string& collectionId) override;
    void Deactivate(const std::string& collectionId) override;
    void Dispose() override;

    // Counts the first requirement that is not completed, as a game event would; nothing when all
    // are completed.
    void IncreaseRepeatCount(QuestWrapper& questWrapper);
    // Takes one from the first requirement above 0, in any state; nothing when there is none.
    void DecreaseRepeatCount(QuestWrapper& questWrapper);

    QuestProgressChangedDelegate QuestProgressChanged;

private:
    void OnRepeatCountIncreased(QuestWrapper& quest, QuestRequirementWrapper& requirement, int times);
    void OnQuestStateChanged(QuestWrapper& quest);
    void OnReset(const std::string& collectionId);

    QuestsStateUpdater& _questsStateUpdater;
    QuestsRequirementsSystem& _questsRequirementsSystem;
    Timer::QuestResetTimerService& _questResetTimerService;
    QuestsProvider& _questsProvider;
    int _activationCount = 0;
    platform::SubscriptionId _countSubscription = 0;
    platform::SubscriptionId _stateSubscription = 0;
    std::map<std::string, platform::SubscriptionId> _resetSubscriptions;
};

}  // namespace Dravik::Quests
