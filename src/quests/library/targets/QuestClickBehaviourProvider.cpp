/*
 * Dispatches click data to behaviours through a map keyed by runtime type. Initialize has to run
 * before the other methods, because until then the map is empty and every lookup throws. Execute
 * and CanExecute both go through GetBehaviourForType, so a missing behaviour surfaces the same way
 * in each.
 */
#include "quests/library/targets/QuestClickBehaviourProvider.h"

#include <stdexcept>

#include "platform/di/Inject.h"
#include "quests/library/model/BaseQuestClickData.h"
#include "quests/library/targets/IQuestClickExecute.h"

namespace Dravik::Quests {

void QuestClickBehaviourProvider::Initialize() {
    for (IQuestClickExecute* executor : _questClickExecutors) {
        const std::type_index type = executor->GetTargetType();
        // emplace keeps the first behaviour and reports false for a second one of the same type.
        if (!_questClickExecutorsMap.emplace(type, executor).second) {
            throw std::logic_error("QuestClickBehaviourProvider->Initialize: two GO behaviours for " +
                                   platform::di::TypeName(type));
        }
    }
}

void QuestClickBehaviourProvider::Execute(
    const std::vector<std::shared_ptr<BaseQuestClickData>>& questClickDataList) {
    for (const auto& entry : questClickDataList) {
        // Null entries are skipped. If a later lookup throws, the entries before it have already
        // run.
        if (entry != nullptr) {
            GetBehaviourForType(*entry).TryExecute(*entry);
        }
    }
}

IQuestClickExecute& QuestClickBehaviourProvider::GetBehaviourForType(
    const BaseQuestClickData& baseQuestClickData) const {
    // typeid on the reference gives the entry's most derived type, so a subclass of a registered
    // type needs its own behaviour.
    const std::type_index type(typeid(baseQuestClickData));
    const auto found = _questClickExecutorsMap.find(type);
    if (found == _questClickExecutorsMap.end()) {
        throw std::out_of_range("QuestClickBehaviourProvider->GetBehaviourForType: no GO behaviour for " +
                                platform::di::TypeName(type));
    }
    return *found->second;
}

bool QuestClickBehaviourProvider::CanExecute(const BaseQuestClickData& questClickData) const {
    return GetBehaviourForType(questClickData).CanExecute(questClickData);
}

}  // namespace Dravik::Quests
