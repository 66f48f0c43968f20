/*
 * Steers which set of configuration values the app uses by filling sets in the storage managers
 * and then moving the shared state. InitializeLocal and Reload both go to Default first and then
 * try the saved copies; Reload finally passes its callback to the derived class's LoadRemote. The
 * managers' current set follows the shared state, so the order of state changes and reads matters
 * throughout.
 */
#include "app/remote_configs/BaseRemoteConfigsProvider.h"

#include <string_view>
#include <utility>
#include <vector>

#include "app/remote_configs/IRemoteConfigsLoader.h"
#include "app/remote_configs/IRemoteConfigsSaver.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigValueParser.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "app/remote_configs/RemoteConfigsValidator.h"
#include "platform/core/Log.h"

namespace Quenby::RemoteConfigs {
namespace {

// A template because the bool, int, float and string lists hold different element types; each
// element gives one "key: value" line.
template <class Element>
void AppendLines(const std::vector<Element>& elements, std::string& text) {
    for (const Element& element : elements) {
        text += element.Key() + ": " + RemoteConfigValueParser::ToText(element.Value()) + "\n";
    }
}

}  // namespace

BaseRemoteConfigsProvider::BaseRemoteConfigsProvider(RemoteConfigsStateProvider& states,
                                                     IRemoteConfigsLoader& loader, IRemoteConfigsSaver& saver,
                                                     RemoteConfigStorageManagers& configs,
                                                     const RemoteConfigsValidator& validator)
    : _states(states), _loader(loader), _saver(saver), _configs(configs), _validator(validator) {}

std::span<RemoteConfigStorageManager* const> BaseRemoteConfigsProvider::Configs() const {
    return _configs.All();
}

void BaseRemoteConfigsProvider::InitializeLocal() {
    // Must come before LoadSaved, which takes the current sets as the fallback for copies it
    // cannot read.
    SetCurrentState(EStoragesState::Default, true);
    LoadSaved();
}

void BaseRemoteConfigsProvider::SetCurrentState(EStoragesState state, bool setAsMaxState) {
    _states.SetCurrentState(state, setAsMaxState);
}

// Fills the Saved set of every manager before judging any, because the version checks look across
// all storages and accept or refuse the copies as a whole.
void BaseRemoteConfigsProvider::LoadSaved() {
    for (RemoteConfigStorageManager* manager : Configs()) {
        // The current state is Default here, so a missing or damaged copy reads as the defaults.
        manager->SetConfigs(EStoragesState::Saved, _loader.Load(manager->Id(), manager->GetCurrentConfigs()));
    }
    // The lookup's result is ignored on purpose of the flow: the validator below judges whatever
    // text is left in savedMinimum.
    std::string savedMinimum;
    (void)RemoteConfigsValidator::TryGetMinAppVersion(Configs(), EStoragesState::Saved, savedMinimum);
    // Both tests must pass. With app version 1.5.0 and a default minimum of 1.2.0, a saved minimum
    // of 1.3.0 is accepted, 1.6.0 fails the first test and 1.1.0 fails the second; an equal
    // minimum compares as 0 and passes.
    if (_validator.IsValuesValidByVersion(savedMinimum) &&
        RemoteConfigsValidator::CompareVersions(Configs(), EStoragesState::Saved, EStoragesState::Default) >=
            0) {
        SetCurrentState(EStoragesState::Saved, true);
        return;
    }
    // The refused sets stay stored under Saved, but the current state is not moved to them.
    platform::Log::Warning("BaseRemoteConfigsProvider", "LoadSaved", "Saved values are not valid!");
}

void BaseRemoteConfigsProvider::SetReadyToUse(bool isReady, bool force) {
    if (isReady == _isReadyToUse && !force) {
        return;
    }
    // The flag is stored before the event is raised, so a listener that asks IsReadyToUse sees the
    // new value.
    _isReadyToUse = isReady;
    ReadyStateChanged.Invoke(isReady);
}

bool BaseRemoteConfigsProvider::GetValues(EStoragesState state, RemoteConfigValues& values,
                                          std::string* duplicateKey) const {
    for (const RemoteConfigStorageManager* manager : Configs()) {
        const RemoteConfigsStorage* set = manager->FindConfigs(state);
        // A manager without a set for this state is skipped, not treated as a failure. The map is
        // not cleared here, and after false it may already hold entries from earlier managers, so
        // it should not be used then.
        if (set != nullptr && !set->TryGetValues(values, duplicateKey)) {
            return false;
        }
    }
    return true;
}

void BaseRemoteConfigsProvider::SetValues(EStoragesState state, const RemoteConfigTexts& texts) {
    for (RemoteConfigStorageManager* manager : Configs()) {
        manager->SetConfigs(state, texts);
    }
}

void BaseRemoteConfigsProvider::SaveCurrentValues() {
    std::vector<RemoteConfigsCopy> copies;
    for (const RemoteConfigStorageManager* manager : Configs()) {
        // Each copy holds a pointer to the manager's current set, not the values, so the list must
        // be used before those sets change.
        copies.push_back(RemoteConfigsCopy{manager->Id(), &manager->GetCurrentConfigs()});
    }
    _saver.SaveAll(copies);
}

// Affects only what the saver stores; the sets in the managers and the current state stay as they
// are.
void BaseRemoteConfigsProvider::ClearSaved() {
    std::vector<std::string_view> ids;
    for (const RemoteConfigStorageManager* manager : Configs()) {
        ids.push_back(manager->Id());
    }
    _saver.ClearAll(ids);
}

void BaseRemoteConfigsProvider::Reload(std::function<void(bool)> callback) {
    // Listeners hear that the values are not ready before the state drops to Default. If the flag
    // is already false, no event is raised.
    if (_isReadyToUse) {
        SetReadyToUse(false, false);
    }
    SetCurrentState(EStoragesState::Default, true);
    LoadSaved();
    LoadRemote(std::move(callback));
}

void BaseRemoteConfigsProvider::LogState(EStoragesState state) {
    // Text from all managers is gathered first, so the whole state appears as one log entry.
    std::string text;
    for (const RemoteConfigStorageManager* manager : Configs()) {
        const RemoteConfigsStorage* set = manager->FindConfigs(state);
        if (set == nullptr) {
            continue;
        }
        text += manager->Id() + "\n";
        AppendLines(set->BoolElements, text);
        AppendLines(set->IntElements, text);
        AppendLines(set->FloatElements, text);
        AppendLines(set->StringElements, text);
    }
    platform::Log::Info("BaseRemoteConfigsProvider", "LogState",
                        "[" + std::string(StateName(state)) + "]=[" + text + "]");
}

}  // namespace Quenby::RemoteConfigs
