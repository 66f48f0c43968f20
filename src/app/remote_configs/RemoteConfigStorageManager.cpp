/*
 * Keeps one complete value set per state and answers reads with the set of the shared provider's
 * current state. Both SetConfigs overloads build a fresh set and hand it to Store, which replaces
 * the map entry before raising Updated. Entries are never erased.
 */
#include "app/remote_configs/RemoteConfigStorageManager.h"

#include <utility>

#include "app/remote_configs/RemoteConfigsStateProvider.h"

namespace Quenby::RemoteConfigs {

RemoteConfigStorageManager::RemoteConfigStorageManager(std::string id, RemoteConfigsStorage defaults,
                                                       RemoteConfigsStateProvider& states)
    : _id(std::move(id)), _defaults(std::move(defaults)), _states(states) {
    // GetCurrentConfigs falls back on this entry; without it, at() would throw for a state that
    // has no set.
    SetConfigs(EStoragesState::Default, _defaults);
}

const RemoteConfigsStorage& RemoteConfigStorageManager::GetCurrentConfigs() const {
    if (const RemoteConfigsStorage* current = FindConfigs(_states.CurrentState())) {
        return *current;
    }
    // The providers store a state's set before moving to it; this only covers a state moved by hand.
    return _sets.at(EStoragesState::Default);
}

bool RemoteConfigStorageManager::TryGetConfigs(EStoragesState state, RemoteConfigsStorage& storage) const {
    if (const RemoteConfigsStorage* found = FindConfigs(state)) {
        storage = *found;
        return true;
    }
    return false;
}

const RemoteConfigsStorage* RemoteConfigStorageManager::FindConfigs(EStoragesState state) const {
    auto found = _sets.find(state);
    return found != _sets.end() ? &found->second : nullptr;
}

void RemoteConfigStorageManager::SetConfigs(EStoragesState state, const RemoteConfigsStorage& storage) {
    // Starts from the defaults, not the previous set: with default 5 and an earlier Remote value
    // of 8, a new Remote set lacking the key reads 5 again.
    RemoteConfigsStorage set = _defaults.Clone();
    set.SetValues(storage);
    Store(state, std::move(set));
}

void RemoteConfigStorageManager::SetConfigs(EStoragesState state, const RemoteConfigTexts& texts) {
    RemoteConfigsStorage set = _defaults.Clone();
    set.SetValues(texts);
    Store(state, std::move(set));
}

void RemoteConfigStorageManager::Store(EStoragesState state, RemoteConfigsStorage storage) {
    // Assigning to an existing key keeps its map node, so pointers from FindConfigs stay valid but
    // show the new values.
    _sets.insert_or_assign(state, std::move(storage));
    Updated.Invoke(state);
}

}  // namespace Quenby::RemoteConfigs
