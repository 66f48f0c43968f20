/*
 * Turns the ready signal of remote configuration into the A/B info the controller waits for. The
 * constructor finds the storage, Initialize listens for readiness, and MarkInitialized records the
 * outcome and raises Initialized. The id getters read the storage without checking readiness, so
 * callers wait for the event or test IsInitialized first.
 */
#include "app/ab_tests/RemoteConfigsABTestingInfoProvider.h"

#include "app/remote_configs/IRemoteConfigsProvider.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsExtensions.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "platform/di/Container.h"

namespace Dravik::ABTesting {
namespace {

// Runs in the constructor's initializer list, because _storage is a reference and needs an
// existing object; the throw stops construction before an instance exists.
const Quenby::RemoteConfigs::RemoteConfigStorageManager& AbTestStorage(
    const Quenby::RemoteConfigs::RemoteConfigStorageManagers& storages) {
    const Quenby::RemoteConfigs::RemoteConfigStorageManager* storage = storages.Find("ab_test");
    if (storage == nullptr) {
        throw platform::di::ResolveError(
            "RemoteConfigsABTestingInfoProvider->RemoteConfigsABTestingInfoProvider: no remote-config "
            "storage "
            "'ab_test' is declared");
    }
    return *storage;
}

}  // namespace

RemoteConfigsABTestingInfoProvider::RemoteConfigsABTestingInfoProvider(
    Quenby::RemoteConfigs::IRemoteConfigsProvider& provider,
    const Quenby::RemoteConfigs::RemoteConfigsStateProvider& states,
    const Quenby::RemoteConfigs::RemoteConfigStorageManagers& storages)
    : _provider(provider), _states(states), _storage(AbTestStorage(storages)) {}

void RemoteConfigsABTestingInfoProvider::Initialize() {
    // A not-ready signal (a reload) is ignored; the next ready one marks again.
    _subscription = _provider.ReadyStateChanged.Subscribe([this](bool isReady) {
        if (isReady) {
            MarkInitialized();
        }
    });
    // Covers a provider that became ready before the subscription, whose signal would otherwise be
    // missed.
    if (_provider.IsReadyToUse()) {
        MarkInitialized();
    }
}

void RemoteConfigsABTestingInfoProvider::Dispose() {
    _provider.ReadyStateChanged.Unsubscribe(_subscription);
    _subscription = 0;
}

std::string RemoteConfigsABTestingInfoProvider::AbTestingId() const {
    // The storage and its test-id key share the name "ab_test".
    return Quenby::RemoteConfigs::RemoteConfigsExtensions::GetString(_storage, "ab_test");
}

std::string RemoteConfigsABTestingInfoProvider::AbTestingVariantId() const {
    return Quenby::RemoteConfigs::RemoteConfigsExtensions::GetString(_storage, "ab_test_group");
}

// Both flags are set before the event because the controller reads IsInitializedSuccessful inside
// its handler. Each ready signal works out success again, so it can change after a reload, while
// _isInitialized stays true.
void RemoteConfigsABTestingInfoProvider::MarkInitialized() {
    _isInitialized = true;
    _isInitializedSuccessful = _states.CurrentState() == Quenby::RemoteConfigs::EStoragesState::Remote;
    Initialized.Invoke(_isInitializedSuccessful);
}

}  // namespace Dravik::ABTesting
