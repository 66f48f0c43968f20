/*
 * Races a remote fetch against a wait limit and publishes the values if the fetch wins.
 * LoadRemoteAsync runs the race and marks the provider ready, FetchRemoteAsync talks to the
 * service, and UpdateRemote validates, applies and saves. First initialization and reloads share
 * this path, but only the first loads the local values here. The _lifetime source ties the
 * coroutines to the provider: a frame may resume after the provider is gone, so tokens kept in the
 * frame are checked before members are used.
 */
#include "app/remote_configs/CloudRemoteConfigsProvider.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "app/remote_configs/ICloudSdkInitializer.h"
#include "app/remote_configs/ITechnicalAnalytics.h"
#include "app/remote_configs/RemoteConfigValueParser.h"
#include "app/remote_configs/RemoteConfigsValidator.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/WhenAny.h"
#include "platform/core/Log.h"
#include "platform/sdk/RemoteConfigService.h"

namespace Quenby::RemoteConfigs {
namespace {

platform::RemoteConfigDefaultValue ToServiceValue(const RemoteConfigValue& value) {
    struct Visitor {
        platform::RemoteConfigDefaultValue operator()(bool v) const { return v; }
        platform::RemoteConfigDefaultValue operator()(int v) const { return static_cast<std::int64_t>(v); }
        // Through the shortest float text, so 0.1f reaches the service as 0.1.
        platform::RemoteConfigDefaultValue operator()(float v) const {
            return std::stod(RemoteConfigValueParser::ToText(v));
        }
        platform::RemoteConfigDefaultValue operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}

// The false is never read, since the race is decided by the winner's index; it gives the delay the
// same task type as the fetch.
platform::Task<bool> WaitLimit(double seconds, platform::CancellationToken token) {
    co_await platform::Delay(seconds, platform::DelayType::Unscaled, token);
    co_return false;
}

}  // namespace

// The settings are copied into the provider, so later changes to the bound object have no effect
// here. The last two pointers may be null and are tested before use.
CloudRemoteConfigsProvider::CloudRemoteConfigsProvider(
    RemoteConfigsStateProvider& states, IRemoteConfigsLoader& loader, IRemoteConfigsSaver& saver,
    RemoteConfigStorageManagers& configs, const RemoteConfigsValidator& validator,
    const CloudRemoteConfigProviderConfigs& settings, platform::RemoteConfigService& service,
    ICloudSdkInitializer* cloudSdk, ITechnicalAnalytics* technicalAnalytics)
    : BaseRemoteConfigsProvider(states, loader, saver, configs, validator),
      _settings(settings),
      _service(service),
      _cloudSdk(cloudSdk),
      _technicalAnalytics(technicalAnalytics) {}

CloudRemoteConfigsProvider::~CloudRemoteConfigsProvider() {
    // Repeats the cancel in Dispose, so pending loads also stop when the provider is destroyed
    // without being disposed.
    _lifetime.Cancel();
}

void CloudRemoteConfigsProvider::Dispose() {
    _lifetime.Cancel();
}

platform::Task<bool> CloudRemoteConfigsProvider::InitializeAsync(platform::CancellationToken token) {
    if (!_initialization.IsStarted()) {
        // Must be stored before Get, because the factory inside _initialization reads this member
        // when it creates the task. Tokens of later callers are dropped.
        _initializationToken = std::move(token);
    }
    return _initialization.Get();
}

platform::Task<bool> CloudRemoteConfigsProvider::Initialize(platform::CancellationToken token) {
    // Copied into the frame so that the check after the await does not need the provider, which
    // may be gone by then.
    const platform::CancellationToken alive = _lifetime.Token();
    InitializeLocal();
    (void)co_await LoadRemoteAsync(token);
    alive.ThrowIfCancellationRequested();
    co_return IsReadyToUse();
}

void CloudRemoteConfigsProvider::LoadRemote(std::function<void(bool)> callback) {
    ReloadRemoteAsync(std::move(callback)).Forget();
}

platform::Task<> CloudRemoteConfigsProvider::ReloadRemoteAsync(std::function<void(bool)> callback) {
    // The empty token leaves _lifetime as the one way to cancel a reload. Cancellation throws
    // here, so the callback is then not called at all; a timeout, a failed fetch or a missing SDK
    // calls it with false.
    const bool result = co_await LoadRemoteAsync({});
    if (callback) {
        callback(result);
    }
}

// Every wait here also ends when the provider is disposed, and each resumption checks that token
// before touching the provider, so a load never outlives its owner.
platform::Task<bool> CloudRemoteConfigsProvider::LoadRemoteAsync(platform::CancellationToken token) {
    platform::CancellationTokenSource alive =
        platform::CancellationTokenSource::CreateLinkedTokenSource({token, _lifetime.Token()});
    const platform::CancellationToken aliveToken = alive.Token();
    TrackStep("cloud_remote_config_init_start");
    bool result = false;
    // No cloud SDK bound is a cloud SDK that did not start: the player's data stays on the device.
    if (_cloudSdk != nullptr && _cloudSdk->IsInitializedSuccess()) {
        // A separate source lets the delay be stopped once the race is decided without cancelling
        // the fetch. Being linked to aliveToken, it also ends on the caller's cancel or on
        // disposal.
        platform::CancellationTokenSource timer =
            platform::CancellationTokenSource::CreateLinkedTokenSource({aliveToken});
        // Given the caller's token instead of aliveToken, whose source ends with this frame while
        // a late fetch may still be running.
        platform::Task<bool> fetch = FetchRemoteAsync(token);
        // The limit comes first so that it wins a tie, and a limit of 0 always wins.
        platform::Task<bool> limit = WaitLimit(_settings.MaxFetchWaitTime / 1000.0, timer.Token());
        std::size_t winner = 0;
        try {
            winner = co_await platform::WhenAny(limit, fetch, aliveToken);
        } catch (const platform::OperationCanceledError&) {
            // The rethrow skips SetReadyToUse below, so a cancelled load does not mark the
            // provider ready.
            timer.Cancel();
            fetch.Forget();
            throw;
        }
        timer.Cancel();
        aliveToken.ThrowIfCancellationRequested();
        // The index follows the argument order: 0 is the limit, 1 is the fetch. With the default
        // 3000 ms the limit is 3.0 seconds.
        if (winner == 1) {
            result = co_await fetch;
            aliveToken.ThrowIfCancellationRequested();
            // The result stays true even if UpdateRemote rejects the values: it reports a
            // completed fetch, not that the values were applied.
            if (result) {
                UpdateRemote();
            }
        } else {
            platform::Log::Warning("CloudRemoteConfigsProvider", "LoadRemoteAsync", "time out");
            // Left to run to its end: the service activates what it gets, this session ignores it.
            fetch.Forget();
        }
    }
    // Reached after a success, a failed fetch, a timeout or a missing SDK alike, so start-up is
    // not held back by the network. It follows UpdateRemote so that accepted values are in place
    // before readiness is announced.
    SetReadyToUse(true, false);
    TrackStep("cloud_remote_config_init_finish");
    co_return result;
}

platform::Task<bool> CloudRemoteConfigsProvider::FetchRemoteAsync(platform::CancellationToken token) {
    // Lives in this frame, so a fetch that lost the race still stops when the provider goes.
    platform::CancellationTokenSource alive =
        platform::CancellationTokenSource::CreateLinkedTokenSource({token, _lifetime.Token()});
    const platform::CancellationToken aliveToken = alive.Token();
    try {
        // Starts from the service's current settings so that just the timeout changes.
        platform::RemoteConfigFetchSettings fetchSettings = _service.FetchSettings();
        fetchSettings.fetchTimeoutMilliseconds = _settings.MaxFetchWaitTime;
        co_await _service.SetFetchSettingsAsync(fetchSettings);
        aliveToken.ThrowIfCancellationRequested();

        RemoteConfigValues defaults;
        std::string duplicate;
        // A key shared by two storages stops the fetch before any download: the exception is
        // caught below, logged, and turned into false.
        if (!GetValues(EStoragesState::Default, defaults, &duplicate)) {
            throw std::invalid_argument("the key '" + duplicate + "' is declared by more than one storage");
        }
        std::map<std::string, platform::RemoteConfigDefaultValue> serviceDefaults;
        for (const auto& [key, value] : defaults) {
            serviceDefaults.emplace(key, ToServiceValue(value));
        }
        co_await _service.SetDefaultsAsync(std::move(serviceDefaults));
        aliveToken.ThrowIfCancellationRequested();

        TrackStep("cloud_remote_config_download_start");
        // Hours become seconds, so 12 gives 43200. The double factor also keeps large hour counts
        // from overflowing int.
        co_await _service.FetchAsync(_settings.CacheExpiredTime * 3600.0, aliveToken);
        aliveToken.ThrowIfCancellationRequested();
        TrackStep("cloud_remote_config_download_finish");
        // The finish step above is sent whenever FetchAsync returns, so it does not prove success;
        // this status does.
        if (_service.LastFetchStatus() != platform::RemoteConfigFetchStatus::Success) {
            co_return false;
        }
        (void)co_await _service.ActivateAsync(aliveToken);
        aliveToken.ThrowIfCancellationRequested();
        co_return true;
    } catch (const platform::OperationCanceledError&) {
        // Passed on so that cancellation reaches the awaiting load instead of being logged as a
        // failed fetch.
        throw;
    } catch (const std::exception& error) {
        platform::Log::Warning("CloudRemoteConfigsProvider", "FetchRemoteAsync", std::string(error.what()));
    }
    co_return false;
}

void CloudRemoteConfigsProvider::UpdateRemote() {
    platform::Log::Info("CloudRemoteConfigsProvider", "UpdateRemote", "UpdateRemote");
    RemoteConfigTexts texts;
    for (auto& [key, text] : _service.GetAllValues()) {
        texts.emplace(key, std::move(text));
    }
    // Validation covers the set as a whole: on refusal nothing is applied or saved, and the
    // current state stays as it was.
    if (!Validator().IsValuesValid(texts)) {
        platform::Log::Warning("CloudRemoteConfigsProvider", "UpdateRemote", "Remote values are invalid!");
        return;
    }
    // The values go in before the state switches to Remote; in the reverse order a reader could be
    // sent to a set not yet filled.
    SetValues(EStoragesState::Remote, texts);
    SetCurrentState(EStoragesState::Remote, true);
    SaveCurrentValues();
}

void CloudRemoteConfigsProvider::TrackStep(std::string_view stepName) {
    if (_technicalAnalytics != nullptr) {
        _technicalAnalytics->TrackTechnicalEvent(stepName);
    }
}

}  // namespace Quenby::RemoteConfigs
