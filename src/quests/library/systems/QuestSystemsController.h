// Decides which collections are active. Activating one runs every quest service's hooks in one
// order: InitializeSystem on every initializable module, then Activate on every module, each list in
// binding order; only then is the collection marked active and announced.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "quests/library/systems/IQuestDisposableModule.h"
#include "quests/library/systems/IQuestInitializableModule.h"
#include "quests/library/systems/IQuestModule.h"

namespace Dravik::Quests {

class QuestSystemsController {
public:
    using Inject = platform::di::Inject<std::vector<IQuestModule*>, std::vector<IQuestInitializableModule*>,
                                        std::vector<IQuestDisposableModule*>>;

    QuestSystemsController(std::vector<IQuestModule*> questModules,
                           std::vector<IQuestInitializableModule*> questInitSystems,
                           std::vector<IQuestDisposableModule*> questDisposeSystems);
    QuestSystemsController(const QuestSystemsController&) = delete;
    QuestSystemsController& operator=(const QuestSystemsController&) = delete;

    // Nothing for an active collection. A module that throws stops the activation; the collection
    // is then not marked active and the failure reaches the caller.
    void Activate(const std::string& questTypeId);
    // Nothing for an inactive collection; else Deactivate on every module, DisposeSystem on every
    // disposable module, then marked inactive and announced.
    void Deactivate(const std::string& questTypeId);
    // False for an id never activated.
    [[nodiscard]] bool IsActive(const std::string& questTypeId) const;

    // (collection id, is active) after every activation and deactivation.
    platform::Event<const std::string&, bool> QuestSystemStateChanged;

private:
    std::vector<IQuestModule*> _questModules;
    std::vector<IQuestInitializableModule*> _questInitSystems;
    std::vector<IQuestDisposableModule*> _questDisposeSystems;
    std::map<std::string, bool> _activeStates;
};

}  // namespace Dravik::Quests
