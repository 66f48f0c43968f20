// The bookkeeping of a requirement behaviour counting data of type T: the connected data objects
// in connection order and the requirement and quest of each. A game behaviour derives from it,
// listens to its event and calls TryIncreaseAllRepeatCount with a predicate over the data; to count
// a requirement at once when it is connected, it calls TryIncreaseRepeatCount from InternalSubscribe.
// An event that comes by the hundred in a battle frame and counts every connected requirement calls
// TryIncreaseAllRepeatCountAtFrameEnd instead: it only adds one to a held count, which every
// connected requirement reports as one count of several when the requirements system asks (the
// frame's late phase, or before any other count, connection or disconnection reaches the quests),
// so the quests see the same counts in the same order as if each had been reported at once.
#pragma once

#include <algorithm>
#include <cassert>
#include <unordered_map>
#include <utility>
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
        // The held counts belong to the requirements that were connected when their events came.
        ReportPendingCounts();
        assert(!_connections.contains(data) && "a requirement is connected twice");
        _requirements.push_back(data);
        _connectionsInOrder.push_back(Connection{&requirement, &quest});
        _connections[data] = Connection{&requirement, &quest};
        InternalSubscribe(*data, requirement);
    }

    void TryUnsubscribe(QuestRequirementWrapper& requirement) override {
        auto* data = dynamic_cast<T*>(&requirement.GetBaseRequirementData());
        if (data == nullptr || !_connections.contains(data)) {
            return;
        }
        // Its held counts are reported while it is still connected.
        ReportPendingCounts();
        if (!_connections.contains(data)) {
            // A handler of those counts disconnected it already.
            return;
        }
        const auto at = std::find(_requirements.begin(), _requirements.end(), data) - _requirements.begin();
        _requirements.erase(_requirements.begin() + at);
        _connectionsInOrder.erase(_connectionsInOrder.begin() + at);
        _connections.erase(data);
        InternalUnsubscribe(*data, requirement);
    }

    void ReportPendingCounts() override {
        // Counts held while the report runs (a handler's event) are reported in the next round.
        while (_pendingCounts > 0) {
            CountAll([](const T&) { return true; }, std::exchange(_pendingCounts, 0));
        }
    }

protected:
    // After a requirement is connected.
    virtual void InternalSubscribe(T& /*data*/, QuestRequirementWrapper& /*requirement*/) {}
    // After a requirement is disconnected.
    virtual void InternalUnsubscribe(T& /*data*/, QuestRequirementWrapper& /*requirement*/) {}
    // Just before a count is reported.
    virtual void OnRepeatCountIncreased(QuestRequirementWrapper& /*requirement*/) {}

    // Every connected requirement the predicate (bool(const T&)) accepts counts once, the last
    // connected first. A handler may disconnect requirements meanwhile; those are skipped.
    template <class Predicate>
    void TryIncreaseAllRepeatCount(const Predicate& predicate) {
        CountAll(predicate, 1);
    }

    // Every connected requirement counts once more, held until ReportPendingCounts (which the
    // requirements system calls every frame); held while none is connected, it reaches nobody. Not
    // for daily behaviours: their hook stops a requirement at its first count.
    void TryIncreaseAllRepeatCountAtFrameEnd() { ++_pendingCounts; }

    // The requirement counts once when the predicate accepts its data.
    template <class Predicate>
    void TryIncreaseRepeatCount(const Predicate& predicate, T& data, QuestRequirementWrapper& requirement) {
        if (!predicate(std::as_const(data))) {
            return;
        }
        auto found = _connections.find(&data);
        if (found != _connections.end() && found->second.requirement == &requirement) {
            Count(found->second, 1);
        }
    }

    // The connected data objects, in connection order.
    [[nodiscard]] const std::vector<T*>& Requirements() const { return _requirements; }

private:
    struct Connection {
        QuestRequirementWrapper* requirement;
        QuestWrapper* quest;
    };

    template <class Predicate>
    void CountAll(const Predicate& predicate, int times) {
        if (_requirements.empty()) {
            return;
        }
        if (_requirements.size() == 1) {
            // Nothing is left to visit after the only one, so it needs no snapshot.
            if (predicate(std::as_const(*_requirements.front()))) {
                Count(_connectionsInOrder.front(), times);
            }
            return;
        }
        // The snapshot is reused across events; an event raised from inside a count takes its own.
        std::vector<T*> nested;
        std::vector<T*>& visiting = _visitingDepth == 0 ? _visiting : nested;
        visiting.assign(_requirements.rbegin(), _requirements.rend());
        ++_visitingDepth;
        for (T* data : visiting) {
            auto found = _connections.find(data);
            if (found != _connections.end() && predicate(std::as_const(*data))) {
                Count(found->second, times);
            }
        }
        --_visitingDepth;
    }

    void Count(Connection connection, int times) {
        OnRepeatCountIncreased(*connection.requirement);
        RepeatCountIncreased.Invoke(*connection.quest, *connection.requirement, times);
    }

    std::vector<T*> _requirements;
    std::vector<Connection> _connectionsInOrder;
    std::unordered_map<T*, Connection> _connections;
    std::vector<T*> _visiting;
    int _visitingDepth = 0;
    // Counts for every connected requirement, held for the next report.
    int _pendingCounts = 0;
};

}  // namespace Dravik::Quests
