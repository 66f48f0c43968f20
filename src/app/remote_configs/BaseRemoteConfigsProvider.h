// The common half of every remote-configuration provider: loads the saved copies, checks that a value
// set belongs to this build, moves the app-wide state Default -> Saved -> Remote, saves the applied
// values for the next session and keeps the ready flag. A derived provider adds the remote load.
//
// A saved set counts only when its "rc_min_app_version" is not above the app version and not below
// the build's own default of that key; otherwise the app stays on Default. The saved copies are
// written only by SaveCurrentValues, right after fetched values were applied. All dependencies are
// owned by the container and outlive the provider. Main thread only.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "app/remote_configs/IRemoteConfigsProvider.h"
#include "app/remote_configs/RemoteConfigsStorage.h"

namespace Quenby::RemoteConfigs {

class IRemoteConfigsLoader;
class IRemoteConfigsSaver;
class RemoteConfigStorageManager;
class RemoteConfigStorageManagers;
class RemoteConfigsStateProvider;
class RemoteConfigsValidator;

class BaseRemoteConfigsProvider : public IRemoteConfigsProvider {
public:
    BaseRemoteConfigsProvider(RemoteConfigsStateProvider& states, IRemoteConfigsLoader& loader,
                              IRemoteConfigsSaver& saver, RemoteConfigStorageManagers& configs,
                              const RemoteConfigsValidator& validator);
    BaseRemoteConfigsProvider(const BaseRemoteConfigsProvider&) = delete;
    BaseRemoteConfigsProvider& operator=(const BaseRemoteConfigsProvider&) = delete;

    [[nodiscard]] bool IsReadyToUse() const override { return _isReadyToUse; }
    void ClearSaved() override;
    void Reload(std::function<void(bool)> callback) override;
    void LogState(EStoragesState state) override;

protected:
    // Starts a remote load without waiting for it and calls callback with its result.
    virtual void LoadRemote(std::function<void(bool)> callback) = 0;

    // Default as the current and highest state, then the saved copies.
    void InitializeLocal();
    void SetCurrentState(EStoragesState state, bool setAsMaxState);
    // Raises ReadyStateChanged when the flag changes, or always with force.
    void SetReadyToUse(bool isReady, bool force);
    // Collects the sets of state of every storage into one map; false and the key when a key repeats.
    [[nodiscard]] bool GetValues(EStoragesState state, RemoteConfigValues& values,
                                 std::string* duplicateKey) const;
    // Every storage stores a set for state parsed from texts.
    void SetValues(EStoragesState state, const RemoteConfigTexts& texts);
    // Every storage's current set becomes its saved copy.
    void SaveCurrentValues();

    [[nodiscard]] std::span<RemoteConfigStorageManager* const> Configs() const;
    [[nodiscard]] const RemoteConfigsValidator& Validator() const { return _validator; }
    [[nodiscard]] RemoteConfigsStateProvider& States() const { return _states; }

private:
    void LoadSaved();

    RemoteConfigsStateProvider& _states;
    IRemoteConfigsLoader& _loader;
    IRemoteConfigsSaver& _saver;
    RemoteConfigStorageManagers& _configs;
    const RemoteConfigsValidator& _validator;
    bool _isReadyToUse = false;
};

}  // namespace Quenby::RemoteConfigs
