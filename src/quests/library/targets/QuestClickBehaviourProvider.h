// The GO behaviours by the click-data type they execute. Two behaviours for one type are a
// configuration error found at Initialize.
#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "quests/library/targets/IQuestClickExecute.h"

namespace Dravik::Quests {

class BaseQuestClickData;
class IQuestClickExecute;

class QuestClickBehaviourProvider final : public platform::di::IInitializable {
public:
    using Inject = platform::di::Inject<std::vector<IQuestClickExecute*>>;
    explicit QuestClickBehaviourProvider(std::vector<IQuestClickExecute*> questClickExecutors)
        : _questClickExecutors(std::move(questClickExecutors)) {}
    QuestClickBehaviourProvider(const QuestClickBehaviourProvider&) = delete;
    QuestClickBehaviourProvider& operator=(const QuestClickBehaviourProvider&) = delete;

    // Registers every behaviour under its type, in binding order. Throws std::logic_error naming the
    // type when two behaviours claim one type.
    void Initialize() override;

    // Runs every entry, in order, with the behaviour of its type. Throws std::out_of_range for an
    // entry whose type has no behaviour.
    void Execute(const std::vector<std::shared_ptr<BaseQuestClickData>>& questClickDataList);
    // The behaviour of the entry's type. Throws std::out_of_range when there is none.
    [[nodiscard]] IQuestClickExecute& GetBehaviourForType(const BaseQuestClickData& baseQuestClickData) const;
    // Whether the behaviour of the entry's type can run it now. Throws as GetBehaviourForType.
    [[nodiscard]] bool CanExecute(const BaseQuestClickData& questClickData) const;

private:
    std::vector<IQuestClickExecute*> _questClickExecutors;
    std::map<std::type_index, IQuestClickExecute*> _questClickExecutorsMap;
};

}  // namespace Dravik::Quests
