// Owns the reset timer of every initialized collection: creates it from the collection's timer
// config with the one factory that accepts it, ticks them all every frame in creation order, and
// drops a collection's timer when the collection is disposed.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "quests/library/systems/IQuestDisposableModule.h"
#include "quests/library/systems/IQuestInitializableModule.h"
#include "quests/library/timer/IQuestTimerFactory.h"
#include "quests/library/timer/IQuestTimerStrategy.h"

namespace Dravik::Quests {
class QuestsCollectionConfigs;
}

namespace Dravik::Quests::Timer {

class QuestResetTimerService final : public IQuestInitializableModule,
                                     public IQuestDisposableModule,
                                     public platform::di::ITickable {
public:
    using Inject = platform::di::Inject<std::vector<IQuestTimerFactory*>, const QuestsCollectionConfigs&>;
    using Interfaces = platform::di::Interfaces<IQuestInitializableModule, IQuestDisposableModule>;

    QuestResetTimerService(std::vector<IQuestTimerFactory*> questTimerFactories,
                           const QuestsCollectionConfigs& questsCollections);
    QuestResetTimerService(const QuestResetTimerService&) = delete;
    QuestResetTimerService& operator=(const QuestResetTimerService&) = delete;

    // Creates and activates the collection's timer. Throws std::logic_error when the id matches no
    // collection config exactly, or several, or when no factory or several accept its timer config.
    void InitializeSystem(const std::string& questTypeId) override;
    // Drops and deactivates the collection's timer; nothing for a collection without one.
    void DisposeSystem(const std::string& questTypeId) override;
    void Tick() override;

    // The collection's timer, valid until its DisposeSystem. Throws std::out_of_range for a
    // collection that has none.
    [[nodiscard]] IQuestTimerStrategy& Get(const std::string& questTypeId) const;
    // True when the collection has a timer.
    [[nodiscard]] bool Has(const std::string& questTypeId) const;

private:
    std::vector<IQuestTimerFactory*> _questTimerFactories;
    const QuestsCollectionConfigs& _questsCollections;
    std::map<std::string, IQuestTimerStrategy*> _timersDictionary;
    std::vector<std::unique_ptr<IQuestTimerStrategy>> _timers;
};

}  // namespace Dravik::Quests::Timer
