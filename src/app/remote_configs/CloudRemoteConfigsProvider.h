// The provider the app uses: the saved copies first, then, once per session, a fetch from the cloud
// remote-configuration service raced against a wait limit. Fetched values that arrive in time and are
// meant for this build become the Remote state and the saved copies for the next session; values
// that arrive late are left for the service and not applied this session.
//
// InitializeAsync is one shared task (the first caller's token counts); its result is IsReadyToUse,
// true unless cancelled. Continuations resume on the frame loop (Update, LoopOrder::Tasks). A fetch
// that loses the race keeps running until it ends or the provider is disposed. Dependencies are owned
// by the container; Dispose stops any fetch still running.
#pragma once

#include <functional>
#include <string>

#include "app/remote_configs/BaseRemoteConfigsProvider.h"
#include "app/remote_configs/CloudRemoteConfigProviderConfigs.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/SharedLazyTask.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class RemoteConfigService;
}

namespace Quenby::RemoteConfigs {

class ICloudSdkInitializer;
class ITechnicalAnalytics;

class CloudRemoteConfigsProvider final : public BaseRemoteConfigsProvider, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IRemoteConfigsProvider>;
    using Inject =
        platform::di::Inject<RemoteConfigsStateProvider&, IRemoteConfigsLoader&, IRemoteConfigsSaver&,
                             RemoteConfigStorageManagers&, const RemoteConfigsValidator&,
                             const CloudRemoteConfigProviderConfigs&, platform::RemoteConfigService&,
                             ICloudSdkInitializer*, ITechnicalAnalytics*>;
    CloudRemoteConfigsProvider(RemoteConfigsStateProvider& states, IRemoteConfigsLoader& loader,
                               IRemoteConfigsSaver& saver, RemoteConfigStorageManagers& configs,
                               const RemoteConfigsValidator& validator,
                               const CloudRemoteConfigProviderConfigs& settings,
                               platform::RemoteConfigService& service, ICloudSdkInitializer* cloudSdk,
                               ITechnicalAnalytics* technicalAnalytics);

    ~CloudRemoteConfigsProvider() override;

    void Dispose() override;

    platform::Task<bool> InitializeAsync(platform::CancellationToken token = {}) override;

protected:
    void LoadRemote(std::function<void(bool)> callback) override;

private:
    platform::Task<bool> Initialize(platform::CancellationToken token);
    platform::Task<bool> LoadRemoteAsync(platform::CancellationToken token);
    platform::Task<bool> FetchRemoteAsync(platform::CancellationToken token);
    platform::Task<> ReloadRemoteAsync(std::function<void(bool)> callback);
    void UpdateRemote();
    void TrackStep(std::string_view stepName);

    CloudRemoteConfigProviderConfigs _settings;
    platform::RemoteConfigService& _service;
    ICloudSdkInitializer* _cloudSdk = nullptr;
    ITechnicalAnalytics* _technicalAnalytics = nullptr;
    platform::CancellationTokenSource _lifetime;
    platform::CancellationToken _initializationToken;
    platform::SharedLazyTask<bool> _initialization{[this] { return Initialize(_initializationToken); }};
};

}  // namespace Quenby::RemoteConfigs
