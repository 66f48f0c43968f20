/*
 * Runs the start-up steps strictly one after another in a single coroutine and publishes progress
 * around each. One constructor turns the services into a step table and delegates to the other,
 * which takes ready-made steps. Initialize starts the shared run, InitializeAsync hands out the
 * task of that same run, and Dispose cancels it. A required step that fails ends the run with
 * false, an optional one is logged and passed over, and cancellation outranks whatever the step
 * returned.
 */
#include "app/loading/AppInitializationController.h"

#include <exception>
#include <utility>

#include "app/info/identifier/IIdentifierProvider.h"
#include "app/loading/AppConfigsSceneController.h"
#include "app/loading/IAdsController.h"
#include "app/loading/IConsentInitializer.h"
#include "app/loading/IIAPManager.h"
#include "app/loading/IOnlineServicesInitializer.h"
#include "app/loading/ISdkStartup.h"
#include "app/remote_configs/IRemoteConfigsProvider.h"
#include "app/remote_configs/ITechnicalAnalytics.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"

namespace project::Loading {
namespace {

using EStatus = AppInitializationProgress::EStatus;

constexpr const char* ClassName = "AppInitializationController";
constexpr const char* MethodName = "InitializeAsync";

// The identifier step can fail only by throwing; finishing is success.
platform::Task<bool> RunIdentifier(Dravik::AppInfo::IIdentifierProvider& identifier,
                                   platform::CancellationToken token) {
    platform::Task<> initialization = identifier.InitializeAsync(std::move(token));
    co_await initialization;
    co_return true;
}

}  // namespace

// The order of the table is the order of the run, so moving a row changes what has finished before
// the next step begins: sdk_remaining starts only after consent has succeeded, and app_configs
// after remote_configs has had its try. The last value of a row tells whether the step is
// required; identifier, consent and app_configs are, the other six are not. The lambdas hold
// references, so the services must outlive the run.
AppInitializationController::AppInitializationController(
    Dravik::AppInfo::IIdentifierProvider& identifier, ISdkStartup& sdkInitializer,
    IOnlineServicesInitializer& onlineServices, IIAPManager& iapManager, IConsentInitializer& consentProvider,
    IAdsController& adsController, Quenby::RemoteConfigs::IRemoteConfigsProvider& remoteConfigs,
    AppConfigsSceneController& appConfigs, Quenby::RemoteConfigs::ITechnicalAnalytics* technicalAnalytics)
    : AppInitializationController(
          {
              {"identifier",
               [&identifier](auto token) { return RunIdentifier(identifier, std::move(token)); }, true},
              {"sdk_immediate",
               [&sdkInitializer](auto token) { return sdkInitializer.InitializeImmediateAsync(token); },
               false},
              {"online_services",
               [&onlineServices](auto token) { return onlineServices.InitializeAsync(token); }, false},
              {"iap", [&iapManager](auto token) { return iapManager.InitializeAsync(token); }, false},
              {"consent", [&consentProvider](auto token) { return consentProvider.InitializeAsync(token); },
               true},
              {"sdk_remaining",
               [&sdkInitializer](auto token) { return sdkInitializer.InitializeRemainingAsync(token); },
               false},
              {"remote_configs",
               [&remoteConfigs](auto token) { return remoteConfigs.InitializeAsync(token); }, false},
              {"app_configs", [&appConfigs](auto token) { return appConfigs.InitializeAsync(token); }, true},
              {"ads", [&adsController](auto token) { return adsController.InitializeAsync(token); }, false},
          },
          technicalAnalytics) {}

AppInitializationController::AppInitializationController(
    std::vector<InitializationStep> steps, Quenby::RemoteConfigs::ITechnicalAnalytics* technicalAnalytics)
    : _steps(std::move(steps)), _technicalAnalytics(technicalAnalytics) {
    _progress.TotalSteps = static_cast<int>(_steps.size());
}

void AppInitializationController::Initialize() {
    _initialization.Start();
}

void AppInitializationController::Dispose() {
    _lifetime.Cancel();
}

platform::Task<bool> AppInitializationController::InitializeAsync() {
    return _initialization.Get();
}

platform::Task<bool> AppInitializationController::Run(platform::CancellationToken token) {
    TrackTechnicalEvent("init_start");
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        // This reference is held across the co_await below, so _steps must not change while the
        // run is going.
        const InitializationStep& step = _steps[i];
        const int index = static_cast<int>(i);
        // Catches a cancellation that came before the first step or while the listeners of the
        // previous progress event ran, so no further step is started.
        if (token.IsCancellationRequested()) {
            SetProgress(_progress.CurrentStep, _progress.CompletedSteps, EStatus::Canceled);
            co_return false;
        }
        SetProgress(step.Id, index, EStatus::Running);
        // A step that returns false and one that throws both leave this false; a non-empty error
        // text is what tells them apart later.
        bool succeeded = false;
        std::string error;
        try {
            platform::Task<bool> running = step.Run(token);
            succeeded = co_await running;
        } catch (const platform::OperationCanceledError& canceled) {
            // A step's own cancellation error does not make the run canceled. Only the token
            // decides that; without it this is an ordinary failure, fatal only for a required
            // step.
            error = canceled.what();
        } catch (const std::exception& exception) {
            error = exception.what();
        } catch (...) {
            error = "unknown exception";
        }
        // Tested before the result, so a step that broke off because of the cancellation is
        // reported as Canceled, not Failed, and logs nothing here. A step that succeeded in the
        // meantime is not counted as completed either.
        if (token.IsCancellationRequested()) {
            SetProgress(_progress.CurrentStep, _progress.CompletedSteps, EStatus::Canceled);
            co_return false;
        }
        if (!succeeded && step.IsRequired) {
            // The failed step is not counted: when consent, at index 4 of the nine steps, fails,
            // the progress stays at 4 of 9.
            SetProgress(step.Id, index, EStatus::Failed);
            if (error.empty()) {
                platform::Log::Error(ClassName, MethodName, "step=" + step.Id + " failed");
            } else {
                platform::Log::Error(ClassName, MethodName, "step=" + step.Id + ", " + error);
            }
            co_return false;
        }
        if (!succeeded) {
            // A throwing optional step is one more optional failure: the road goes on.
            platform::Log::Warning(ClassName, MethodName,
                                   "optional step=" + step.Id + " failed, continuing initialization");
            if (!error.empty()) {
                platform::Log::Info(ClassName, MethodName, "step=" + step.Id + ", " + error);
            }
        }
        // A failed optional step counts as completed too, so the count still reaches the total.
        // The status stays Running even after the last step; Succeeded is set after the loop.
        SetProgress(step.Id, index + 1, EStatus::Running);
    }
    SetProgress(_progress.CurrentStep, static_cast<int>(_steps.size()), EStatus::Succeeded);
    // Sent only on success, so a failed or canceled run has an init_start without an init_finish.
    TrackTechnicalEvent("init_finish");
    co_return true;
}

void AppInitializationController::SetProgress(std::string step, int completed, EStatus status) {
    // The step name is taken by value because some callers pass _progress.CurrentStep, which this
    // assignment replaces. The field is updated before the event is raised, so both show listeners
    // the same state.
    _progress = {std::move(step), completed, static_cast<int>(_steps.size()), status};
    ProgressChanged.Invoke(_progress);
}

void AppInitializationController::TrackTechnicalEvent(std::string_view stepName) {
    // Technical analytics is optional: with a null pointer the run goes on and sends no events.
    if (_technicalAnalytics != nullptr) {
        _technicalAnalytics->TrackTechnicalEvent(stepName);
    }
}

}  // namespace project::Loading
