// The consent provider over the publisher's consent library: runs the library's flow once at
// start-up, records the GDPR decision in the settings store ("privacy/has_consent",
// "privacy/shown") and reopens the GDPR window and the consent form for the settings screen.
// One per app (eager, the project container); main thread only.
#pragma once

#include <memory>
#include <string_view>

#include "app/remote_configs/ITechnicalAnalytics.h"
#include "monetization/consent/ConsentConfig.h"
#include "monetization/consent/IConsentProvider.h"
#include "monetization/consent/UserConsentManager.h"
#include "platform/async/SharedLazyTask.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/store/ISettingsStore.h"

namespace Dravik::Consents {

// Keeps two kinds of state: the answer, which survives a restart through the settings store, and
// the session flags, which start false and are filled in by the initialization run. The objects it
// holds by reference must outlive it.
class VexmarConsentsProvider final : public IConsentProvider, public platform::di::IDisposable {
public:
    static constexpr std::string_view HasConsentKey = "privacy/has_consent";
    static constexpr std::string_view ShownKey = "privacy/shown";

    using Interfaces = platform::di::Interfaces<IConsentProvider>;
    using Inject = platform::di::Inject<ConsentConfig&, Kelvo::UserConsentManager&, platform::ISettingsStore&,
                                        Quenby::RemoteConfigs::ITechnicalAnalytics*>;
    VexmarConsentsProvider(ConsentConfig& config, Kelvo::UserConsentManager& manager,
                           platform::ISettingsStore& store,
                           Quenby::RemoteConfigs::ITechnicalAnalytics* technicalAnalytics);
    // Not copyable: the initialization lambda and the flow's callback hold this object's address.
    VexmarConsentsProvider(const VexmarConsentsProvider&) = delete;
    VexmarConsentsProvider& operator=(const VexmarConsentsProvider&) = delete;

    void Dispose() override;

    [[nodiscard]] bool IsInitialized() const override { return _isInitialized; }
    // Read from the config on each call, so a changed config value takes effect at once.
    [[nodiscard]] bool IsNecessaryToWait() const override { return _config._isNecessaryToWaitConsent; }
    [[nodiscard]] bool IsGdprSupported() const override { return _isGdprSupported; }
    [[nodiscard]] bool IsConsentSupported() const override { return _isConsentSupported; }
    // True only after a decision in this session; a stored answer from an earlier run shows in
    // HasUserConsent instead.
    [[nodiscard]] bool HasUserConsentDecision() const override { return _hasUserConsentDecision; }
    [[nodiscard]] bool HasUserConsent() const override { return _hasUserConsent; }
    // "privacy/shown" holds 1.
    [[nodiscard]] bool ConsentWasShown() const;

    // Repeated calls share one run and its result.
    platform::Task<bool> InitializeAsync(platform::CancellationToken token = {}) override;
    void ShowGdprForExistsUser() override;
    void ShowConsentForExistsUser() override;

private:
    platform::Task<bool> RunInitialization(platform::CancellationToken token);
    platform::Task<void> ShowGdprForExistsUserAsync();
    platform::Task<void> ShowConsentForExistsUserAsync();
    void OnGDPRDismissed();
    void SetUserConsentDecision(bool hasConsent);
    void Track(std::string_view step);

    ConsentConfig& _config;
    Kelvo::UserConsentManager& _manager;
    platform::ISettingsStore& _store;
    // May be null, in which case Track does nothing.
    Quenby::RemoteConfigs::ITechnicalAnalytics* _technicalAnalytics = nullptr;
    // Set by InitializeAsync before the lazy task starts, because the lambda below reads it only
    // when it runs.
    platform::CancellationToken _initializationToken;
    platform::SharedLazyTask<bool> _initialization{
        [this] { return RunInitialization(_initializationToken); }};
    // Completed by OnGDPRDismissed or cancelled by Dispose, whichever comes first; the Try calls
    // make the later one harmless.
    platform::TaskCompletionSource<bool> _consentDecision;
    bool _hasUserConsentDecision = false;
    bool _isInitialized = false;
    bool _isGdprSupported = false;
    // Stays false until the flow is dismissed, so the consent form cannot be reopened before then.
    bool _isConsentSupported = false;
    // False both for a refusal and for no stored answer; ConsentWasShown tells the two apart.
    bool _hasUserConsent = false;
};

}  // namespace Dravik::Consents
