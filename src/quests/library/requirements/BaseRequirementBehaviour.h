// The bookkeeping of a requirement behaviour counting data of type T: the connected data objects
// in connection order and the requirement and quest of each. A game behaviour derives from it,
// listens to its event and calls TryIncreaseAllRepeatCount with a predicate over the data; to count
// a requirement at once when it is connected, it calls TryIncreaseRepeatCount from InternalSubscribe.
#pragma once

#include <algorithm>
#include <cassert>
#include <functional>
#include <unordered_map>
#include <vector>

#include "quests/library/model/QuestRequirementWrapper.h"
#include "quests/library/requirements/IRequirementBehaviour.h"

namespace Dravik::Quests {

template <class T>
class BaseRequirementBehaviour : public IRequirementBehaviour {
public:
    BaseRequirementBehaviour() = default;
    BaseRequirementBehaviour(const BaseRequirementBehaviour&) = delete;
    BaseRequirementBehaviour& operator=(const BaseRequirementBehaviour&) = delete;

    void TrySubscribe(QuestWrapper& quest, QuestRequirementWrapper& requirement) override {
        auto* data = dynamic_cast<T*>(&requirement.GetBaseRequirementData());
        if (data == nullptr) {
            return;
        }
        assert(!_requirementToWrapper.contains(data) && "a requirement is connected twice");
        _requirements.push_back(data);
        _questWrappers[&requirement] = &quest;
        _requirementToWrapper[data] = &requirement;
        InternalSubscribe(*data, requirement);
    }

    void TryUnsubscribe(QuestRequirementWrapper& requirement) override {
        auto* data = dynamic_cast<T*>(&requirement.GetBaseRequirementData());
        if (data == nullptr || !_requirementToWrapper.contains(data)) {
            return;
        }
        _requirements.erase(std::find(_requirements.begin(), _requirements.end(), data));
        _questWrappers.erase(&requirement);
        _requirementToWrapper.erase(data);
        InternalUnsubscribe(*data, requirement);
    }

protected:
    // After a requirement is connected.
    virtual void InternalSubscribe(T& /*data*/, QuestRequirementWrapper& /*requirement*/) {}
    // After a requirement is disconnected.
    virtual void InternalUnsubscribe(T& /*data*/, QuestRequirementWrapper& /*requirement*/) {}
    // Just before a count is reported.
    virtual void OnRepeatCountIncreased(QuestRequirementWrapper& /*requirement*/) {}

    // Every connected requirement the predicate accepts counts once, the last connected first. A
    // handler may disconnect requirements meanwhile; those are skipped.
    void TryIncreaseAllRepeatCount(const std::function<bool(const T&)>& predicate) {
        // The snapshot is reused across events; an event raised from inside a count takes its own.
        std::vector<T*> nested;
        std::vector<T*>& visiting = _visitingDepth == 0 ? _visiting : nested;
        visiting.assign(_requirements.rbegin(), _requirements.rend());
        ++_visitingDepth;
        for (T* data : visiting) {
            auto found = _requirementToWrapper.find(data);
            if (found != _requirementToWrapper.end()) {
                TryIncreaseRepeatCount(predicate, *data, *found->second);
            }
        }
        --_visitingDepth;
    }

    // The requirement counts once when the predicate accepts its data.
    void TryIncreaseRepeatCount(const std::function<bool(const T&)>& predicate, T& data,
                                QuestRequirementWrapper& requirement) {
        if (!predicate(data)) {
            return;
        }
        auto quest = _questWrappers.find(&requirement);
        if (quest == _questWrappers.end()) {
            return;
        }
        QuestWrapper& questWrapper = *quest->second;
        OnRepeatCountIncreased(requirement);
        RepeatCountIncreased.Invoke(questWrapper, requirement);
    }

    // The connected data objects, in connection order.
    [[nodiscard]] const std::vector<T*>& Requirements() const { return _requirements; }

private:
    std::vector<T*> _requirements;
    std::unordered_map<QuestRequirementWrapper*, QuestWrapper*> _questWrappers;
    std::unordered_map<T*, QuestRequirementWrapper*> _requirementToWrapper;
    std::vector<T*> _visiting;
    int _visitingDepth = 0;
};

}  // namespace Dravik::Quests
