// Hands the player's consent to the cloud analytics SDK in its four consent types (analytics
// storage, ad storage, ad user data, ad personalization) and switches its analytics collection on.
// Without the SDK every call is a logged no-op. A call the SDK rejects because it has not started
// yet is kept and retried once a second, at most 60 times, by one retry loop; the last values win.
// The consent form's answers come from the IAB TCF purpose string "IABTCF_PurposeConsents" in the
// device's default preferences (the settings store). Main thread; the retry loop runs on the frame
// loop and stops when the manager goes.
#pragma once

#include <string_view>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/sdk/CloudAnalyticsSdk.h"
#include "platform/store/ISettingsStore.h"

namespace Kelvo {

class CloudConsentManager final : public platform::di::IDisposable {
public:
    static constexpr int MaxRetryAttempts = 60;
    static constexpr double RetryIntervalSeconds = 1.0;
    static constexpr std::string_view PurposeConsentsKey = "IABTCF_PurposeConsents";

    using Inject = platform::di::Inject<platform::ISettingsStore&, platform::CloudAnalyticsSdk*>;
    CloudConsentManager(platform::ISettingsStore& preferences, platform::CloudAnalyticsSdk* sdk);
    CloudConsentManager(const CloudConsentManager&) = delete;
    CloudConsentManager& operator=(const CloudConsentManager&) = delete;

    void Dispose() override { _lifetime.Cancel(); }

    void SetConsentSignals(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization);
    void SetConsent(bool granted) { SetConsentSignals(granted, granted, granted, granted); }
    // Derives the four values from the purpose string: purpose 1 grants the first three, purposes 1
    // and 4 together the fourth; an empty string changes nothing.
    void ApplyConsentFromConsentForm();
    [[nodiscard]] bool CloudAvailable() const { return _sdk != nullptr; }

    // The four values a purpose string gives; false when the string is empty.
    [[nodiscard]] static bool TrySignalsFromPurposes(std::string_view purposes,
                                                     platform::CloudAnalyticsSdk::ConsentSignals& out);
    [[nodiscard]] bool HasPendingConsent() const { return _hasPendingConsent; }

private:
    platform::Task<void> RetryLoop();

    platform::ISettingsStore& _preferences;
    platform::CloudAnalyticsSdk* _sdk = nullptr;
    platform::CancellationTokenSource _lifetime;
    platform::CloudAnalyticsSdk::ConsentSignals _pending;
    bool _hasPendingConsent = false;
    bool _retryRunning = false;
};

}  // namespace Kelvo
