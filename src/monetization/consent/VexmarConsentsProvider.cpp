/*
 * Runs the consent manager's flow once and turns its dismissal callback into a task that callers
 * can await. InitializeAsync starts the shared run, which starts the flow and polls the decision
 * each frame; OnGDPRDismissed stores the answer, updates the flags and completes the decision. The
 * two reopening methods depend on flags set during that run, so before it they only log a warning.
 */
#include "monetization/consent/VexmarConsentsProvider.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"

namespace Dravik::Consents {

// Restores only the stored answer; HasUserConsentDecision stays false until a decision is made in
// this session.
VexmarConsentsProvider::VexmarConsentsProvider(ConsentConfig& config, Kelvo::UserConsentManager& manager,
                                               platform::ISettingsStore& store,
                                               Quenby::RemoteConfigs::ITechnicalAnalytics* technicalAnalytics)
    : _config(config), _manager(manager), _store(store), _technicalAnalytics(technicalAnalytics) {
    _hasUserConsent = _store.GetInt(HasConsentKey, 0) == 1;
}

void VexmarConsentsProvider::Dispose() {
    // Nobody waits for a decision once the app goes.
    _consentDecision.TrySetCanceled();
}

bool VexmarConsentsProvider::ConsentWasShown() const {
    return _store.GetInt(ShownKey, 0) == 1;
}

// The first caller's token governs the shared run; tokens passed once it has started are ignored.
platform::Task<bool> VexmarConsentsProvider::InitializeAsync(platform::CancellationToken token) {
    if (!_initialization.IsStarted()) {
        _initializationToken = token;
    }
    return _initialization.Get();
}

platform::Task<bool> VexmarConsentsProvider::RunInitialization(platform::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    _isGdprSupported = _manager.Instance().IsCreated();
    Track("user_consent_start");
    _manager.StartFlow([this] { OnGDPRDismissed(); });
    platform::Task<bool> decision = _consentDecision.Task();
    // Polling lets the token end the wait even if the flow never calls back.
    co_await platform::WaitUntil([&decision] { return decision.Status() != platform::TaskStatus::Pending; },
                                 token);
    // The decision is no longer pending here; this await rethrows the cancellation when Dispose
    // ended it, so the provider is not marked initialized.
    co_await decision;
    _isInitialized = true;
    Initialized.Invoke();
    co_return true;
}

// The decision is completed last, so the waiting run finds the answer and flags already set. Its
// result, true, means that the flow ended, not that the user agreed.
void VexmarConsentsProvider::OnGDPRDismissed() {
    SetUserConsentDecision(_manager.GdprConsent());
    _isConsentSupported = _manager.NeedShowCmpButton();
    Track("user_consent_finish");
    _consentDecision.TrySetResult(true);
}

void VexmarConsentsProvider::SetUserConsentDecision(bool hasConsent) {
    platform::Log::Info("VexmarConsentsProvider", "SetUserConsentDecision",
                        std::string("decision=") + (hasConsent ? "True" : "False"));
    _store.SetInt(ShownKey, 1);
    _hasUserConsent = hasConsent;
    _store.SetInt(HasConsentKey, hasConsent ? 1 : 0);
    _store.Save();
    _hasUserConsentDecision = true;
    // Raised after the save, so handlers find the store and the getters already up to date.
    UserConsentChanged.Invoke(hasConsent);
}

void VexmarConsentsProvider::ShowGdprForExistsUser() {
    ShowGdprForExistsUserAsync().Forget();
}

void VexmarConsentsProvider::ShowConsentForExistsUser() {
    ShowConsentForExistsUserAsync().Forget();
}

platform::Task<void> VexmarConsentsProvider::ShowGdprForExistsUserAsync() {
    if (!_isGdprSupported) {
        platform::Log::Warning("VexmarConsentsProvider", "ShowGdprForExistsUserAsync", "Not Supported");
        co_return;
    }
    // Nobody awaits the forgotten task, so errors are logged here; cancellation is caught first
    // and passes silently.
    try {
        co_await _manager.ShowGdprGameUI(true, "");
    } catch (const platform::OperationCanceledError&) {
    } catch (const std::exception& error) {
        platform::Log::Error("VexmarConsentsProvider", "ShowGdprForExistsUserAsync", error.what());
    }
}

platform::Task<void> VexmarConsentsProvider::ShowConsentForExistsUserAsync() {
    if (!_isConsentSupported) {
        platform::Log::Warning("VexmarConsentsProvider", "ShowConsentForExistsUserAsync", "Not Supported");
        co_return;
    }
    try {
        co_await _manager.ShowCmpFromSettings();
        // The form may have changed the answer, so it is read again, stored and announced.
        SetUserConsentDecision(_manager.GdprConsent());
    } catch (const platform::OperationCanceledError&) {
    } catch (const std::exception& error) {
        platform::Log::Error("VexmarConsentsProvider", "ShowConsentForExistsUserAsync", error.what());
    }
}

void VexmarConsentsProvider::Track(std::string_view step) {
    if (_technicalAnalytics != nullptr) {
        _technicalAnalytics->TrackTechnicalEvent(step);
    }
}

}  // namespace Dravik::Consents
