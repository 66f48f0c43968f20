// One named remote-configuration storage: its declared defaults and one value set per state (Default
// from construction, Saved and Remote once the provider stores them). Every stored set has exactly the
// shape of the defaults: keys the defaults do not declare never get in.
//
// Getters read the set of the shared state provider's current state on every call; nothing is cached.
// Updated(state) is raised right after a set is stored, before the app moves to that state, so a
// handler reading through the getters still sees the previous state's values. The manager keeps a
// reference to the state provider, which must outlive it (both live as long as the container).
// Main thread only.
#pragma once

#include <map>
#include <string>

#include "app/remote_configs/EStoragesState.h"
#include "app/remote_configs/RemoteConfigsStorage.h"
#include "platform/core/Event.h"

namespace Quenby::RemoteConfigs {

class RemoteConfigsStateProvider;

class RemoteConfigStorageManager final {
public:
    // Stores the Default set at once.
    RemoteConfigStorageManager(std::string id, RemoteConfigsStorage defaults,
                               RemoteConfigsStateProvider& states);
    RemoteConfigStorageManager(const RemoteConfigStorageManager&) = delete;
    RemoteConfigStorageManager& operator=(const RemoteConfigStorageManager&) = delete;

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const RemoteConfigsStorage& Defaults() const { return _defaults; }
    [[nodiscard]] const RemoteConfigsStateProvider& States() const { return _states; }

    // The set of the current state; the Default set when that state has none stored yet.
    [[nodiscard]] const RemoteConfigsStorage& GetCurrentConfigs() const;
    // The stored set of state, if any; out is unchanged when none.
    [[nodiscard]] bool TryGetConfigs(EStoragesState state, RemoteConfigsStorage& storage) const;
    // The stored set of state, or nullptr.
    [[nodiscard]] const RemoteConfigsStorage* FindConfigs(EStoragesState state) const;

    // Stores a clone of the defaults overlaid with storage's values by key, then raises Updated(state).
    void SetConfigs(EStoragesState state, const RemoteConfigsStorage& storage);
    // Stores a clone of the defaults overlaid with parsed texts, then raises Updated(state).
    void SetConfigs(EStoragesState state, const RemoteConfigTexts& texts);

    platform::Event<EStoragesState> Updated;

private:
    void Store(EStoragesState state, RemoteConfigsStorage storage);

    std::string _id;
    RemoteConfigsStorage _defaults;
    RemoteConfigsStateProvider& _states;
    std::map<EStoragesState, RemoteConfigsStorage> _sets;
};

}  // namespace Quenby::RemoteConfigs
