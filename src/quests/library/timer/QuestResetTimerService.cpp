/*
 * Keeps each timer in two places: _timers owns it and fixes the tick order, _timersDictionary
 * finds it by collection id. InitializeSystem fills both before activating the timer, and
 * DisposeSystem empties both before deactivating it. Get and Has consult only the dictionary.
 */
#include "quests/library/timer/QuestResetTimerService.h"

#include <stdexcept>

#include "quests/library/config/QuestsCollectionConfig.h"

namespace Dravik::Quests::Timer {

QuestResetTimerService::QuestResetTimerService(std::vector<IQuestTimerFactory*> questTimerFactories,
                                               const QuestsCollectionConfigs& questsCollections)
    : _questTimerFactories(std::move(questTimerFactories)), _questsCollections(questsCollections) {}

void QuestResetTimerService::InitializeSystem(const std::string& questTypeId) {
    const QuestsCollectionConfig* collection = nullptr;
    for (const QuestsCollectionConfig& candidate : _questsCollections.Collections()) {
        if (candidate.Id() == questTypeId) {
            // The scan goes on after a match so that a second collection with the same id is
            // detected instead of silently ignored.
            if (collection != nullptr) {
                throw std::logic_error(
                    "QuestResetTimerService->InitializeSystem: several collections have the id '" +
                    questTypeId + "'");
            }
            collection = &candidate;
        }
    }
    if (collection == nullptr) {
        throw std::logic_error("QuestResetTimerService->InitializeSystem: no collection has the id '" +
                               questTypeId + "'");
    }
    IQuestTimerFactory* factory = nullptr;
    for (IQuestTimerFactory* candidate : _questTimerFactories) {
        // A factory that rejects a null config, as the daily and weekly ones do, leads a
        // collection without a timer config to the "no timer factory" error below.
        if (candidate->CanCreateTimer(collection->QuestTimerConfig().get())) {
            if (factory != nullptr) {
                throw std::logic_error(
                    "QuestResetTimerService->InitializeSystem: several timer factories accept the "
                    "timer of '" +
                    questTypeId + "'");
            }
            factory = candidate;
        }
    }
    if (factory == nullptr) {
        throw std::logic_error(
            "QuestResetTimerService->InitializeSystem: no timer factory accepts the timer of '" +
            questTypeId + "'");
    }
    std::unique_ptr<IQuestTimerStrategy> timer = factory->CreateTimerStrategy(collection->QuestTimerConfig());
    // Taken before the move below, which leaves timer empty; the object itself stays at the same
    // address.
    IQuestTimerStrategy& created = *timer;
    _timersDictionary[questTypeId] = &created;
    _timers.push_back(std::move(timer));
    // Registration has to precede this call, since DisposeSystem finds the failed timer through
    // the dictionary.
    try {
        created.Activate(questTypeId);
    } catch (...) {
        // A timer that could not start is no timer: a later activation makes it anew.
        DisposeSystem(questTypeId);
        throw;
    }
}

void QuestResetTimerService::DisposeSystem(const std::string& questTypeId) {
    auto found = _timersDictionary.find(questTypeId);
    if (found == _timersDictionary.end()) {
        return;
    }
    IQuestTimerStrategy* timer = found->second;
    _timersDictionary.erase(found);
    for (auto it = _timers.begin(); it != _timers.end(); ++it) {
        if (it->get() == timer) {
            // Ownership moves out before the erase, which would otherwise destroy the timer before
            // Deactivate could run. The timer is destroyed at the end of this block.
            std::unique_ptr<IQuestTimerStrategy> owned = std::move(*it);
            _timers.erase(it);
            owned->Deactivate();
            break;
        }
    }
}

void QuestResetTimerService::Tick() {
    // Indexing with the size read anew at each step keeps the loop valid if a tick appends a timer
    // and the vector reallocates.
    for (std::size_t i = 0; i < _timers.size(); ++i) {
        _timers[i]->Tick();
    }
}

IQuestTimerStrategy& QuestResetTimerService::Get(const std::string& questTypeId) const {
    auto found = _timersDictionary.find(questTypeId);
    if (found == _timersDictionary.end()) {
        throw std::out_of_range("QuestResetTimerService->Get: the collection '" + questTypeId +
                                "' has no timer");
    }
    return *found->second;
}

bool QuestResetTimerService::Has(const std::string& questTypeId) const {
    return _timersDictionary.contains(questTypeId);
}

}  // namespace Dravik::Quests::Timer
