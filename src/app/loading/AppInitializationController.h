// Runs the app's start-up steps once per launch, one after the other, in a fixed order: the user
// identifier, the SDKs that need no consent, the billing platform's online services, purchases, the
// consent flow, the remaining SDKs, remote configuration, the balance sheets and ads. It publishes
// its progress for the loading bar and its final status for the loading screen.
//
// A required step that yields false or throws ends the run as Failed (one error log); an optional
// step that yields false or throws costs one warning and the run goes on, so one SDK failure never
// keeps the game on the loading screen. Dispose cancels the run (Canceled, nothing logged).
// InitializeAsync is one shared task: every caller gets the same result and each step runs once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/loading/AppInitializationProgress.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/SharedLazyTask.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class IIdentifierProvider;
}
namespace Quenby::RemoteConfigs {
class IRemoteConfigsProvider;
class ITechnicalAnalytics;
}  // namespace Quenby::RemoteConfigs

namespace project::Loading {

class AppConfigsSceneController;
class IAdsController;
class IConsentInitializer;
class IIAPManager;
class IOnlineServicesInitializer;
class ISdkStartup;

class AppInitializationController final : public platform::di::IInitializable,
                                          public platform::di::IDisposable {
public:
    struct InitializationStep {
        std::string Id;
        std::function<platform::Task<bool>(platform::CancellationToken)> Run;
        bool IsRequired = false;
    };

    using Inject =
        platform::di::Inject<Dravik::AppInfo::IIdentifierProvider&, ISdkStartup&, IOnlineServicesInitializer&,
                             IIAPManager&, IConsentInitializer&, IAdsController&,
                             Quenby::RemoteConfigs::IRemoteConfigsProvider&, AppConfigsSceneController&,
                             Quenby::RemoteConfigs::ITechnicalAnalytics*>;
    AppInitializationController(Dravik::AppInfo::IIdentifierProvider& identifier, ISdkStartup& sdkInitializer,
                                IOnlineServicesInitializer& onlineServices, IIAPManager& iapManager,
                                IConsentInitializer& consentProvider, IAdsController& adsController,
                                Quenby::RemoteConfigs::IRemoteConfigsProvider& remoteConfigs,
                                AppConfigsSceneController& appConfigs,
                                Quenby::RemoteConfigs::ITechnicalAnalytics* technicalAnalytics);
    // A runner over the given steps, for tests of the run itself.
    AppInitializationController(std::vector<InitializationStep> steps,
                                Quenby::RemoteConfigs::ITechnicalAnalytics* technicalAnalytics);
    AppInitializationController(const AppInitializationController&) = delete;
    AppInitializationController& operator=(const AppInitializationController&) = delete;

    // Starts the run without awaiting it.
    void Initialize() override;
    // Cancels the run; a run that has ended keeps its result.
    void Dispose() override;

    [[nodiscard]] const AppInitializationProgress& Progress() const { return _progress; }
    [[nodiscard]] bool IsInitialized() const {
        return _progress.Status == AppInitializationProgress::EStatus::Succeeded;
    }
    [[nodiscard]] bool HasFailed() const {
        return _progress.Status == AppInitializationProgress::EStatus::Failed;
    }
    [[nodiscard]] const std::string& CurrentStep() const { return _progress.CurrentStep; }
    [[nodiscard]] const std::vector<InitializationStep>& Steps() const { return _steps; }

    // The shared run: true when every required step succeeded.
    platform::Task<bool> InitializeAsync();

    platform::Event<AppInitializationProgress> ProgressChanged;

private:
    platform::Task<bool> Run(platform::CancellationToken token);
    void SetProgress(std::string step, int completed, AppInitializationProgress::EStatus status);
    void TrackTechnicalEvent(std::string_view stepName);

    std::vector<InitializationStep> _steps;
    Quenby::RemoteConfigs::ITechnicalAnalytics* _technicalAnalytics = nullptr;
    AppInitializationProgress _progress;
    platform::CancellationTokenSource _lifetime;
    platform::SharedLazyTask<bool> _initialization{[this] { return Run(_lifetime.Token()); }};
};

}  // namespace project::Loading
