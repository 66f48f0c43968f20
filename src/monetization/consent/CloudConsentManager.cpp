/*
 * Passes four consent flags to the analytics SDK and, once they are applied, turns its collection
 * on. If either call answers that the SDK is not initialized, SetConsentSignals parks the flags in
 * _pending and RetryLoop calls it again later, so the two methods drive each other through
 * _hasPendingConsent. ApplyConsentFromConsentForm feeds the same path with flags read from the
 * stored purpose string.
 */
#include "monetization/consent/CloudConsentManager.h"

#include <fmt/core.h>

#include "monetization/consent/ConsentLog.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"

namespace Kelvo {
namespace {

using Signals = platform::CloudAnalyticsSdk::ConsentSignals;
using CallResult = platform::CloudAnalyticsSdk::ConsentCallResult;

const char* Status(bool granted) {
    return granted ? "Granted" : "Denied";
}

}  // namespace

CloudConsentManager::CloudConsentManager(platform::ISettingsStore& preferences,
                                         platform::CloudAnalyticsSdk* sdk)
    : _preferences(preferences), _sdk(sdk) {}

void CloudConsentManager::SetConsentSignals(bool analyticsStorage, bool adStorage, bool adUserData,
                                            bool adPersonalization) {
    if (_sdk == nullptr) {
        ConsentLog::Log("Cloud analytics not found, consent signals are not applied.");
        return;
    }
    const Signals signals{analyticsStorage, adStorage, adUserData, adPersonalization};
    CallResult result = _sdk->SetConsent(signals);
    if (result == CallResult::Applied) {
        ConsentLog::Log(fmt::format(
            "Cloud consent set: analytics_storage={} ad_storage={} ad_user_data={} ad_personalization={}",
            Status(analyticsStorage), Status(adStorage), Status(adUserData), Status(adPersonalization)));
        // Reuses result, so a not-initialized answer here reaches the same retry branch below, and
        // the retry then sends the consent again too.
        result = _sdk->SetAnalyticsCollectionEnabled(true);
    }
    if (result == CallResult::NotInitialized) {
        _pending = signals;
        _hasPendingConsent = true;
        ConsentLog::LogWarning(
            "Cloud analytics is not initialized yet, consent will be retried automatically.");
        // A running loop reads _pending on its next pass, so newer values need no second loop;
        // they do not restart its attempt count.
        if (!_retryRunning) {
            RetryLoop().Forget();
        }
    } else if (result == CallResult::Refused) {
        ConsentLog::LogError("Failed to set cloud consent: the call was refused by the SDK");
    }
}

platform::Task<void> CloudConsentManager::RetryLoop() {
    _retryRunning = true;
    int attempts = 0;
    try {
        while (_hasPendingConsent) {
            if (attempts >= MaxRetryAttempts) {
                _hasPendingConsent = false;
                ConsentLog::LogWarning(
                    "Gave up waiting for cloud analytics after 60 s; consent not applied.");
                break;
            }
            co_await platform::Delay(RetryIntervalSeconds, platform::DelayType::Unscaled, _lifetime.Token());
            ++attempts;
            // Cleared before the call because SetConsentSignals sets it again when the SDK is
            // still not ready, which keeps the loop going. An applied or refused call leaves it
            // false and the loop ends.
            _hasPendingConsent = false;
            ConsentLog::Log("Applying pending cloud consent after the SDK's start.");
            SetConsentSignals(_pending.analyticsStorage, _pending.adStorage, _pending.adUserData,
                              _pending.adPersonalization);
        }
    } catch (const platform::OperationCanceledError&) {
    }
    _retryRunning = false;
}

bool CloudConsentManager::TrySignalsFromPurposes(std::string_view purposes, Signals& out) {
    if (purposes.empty()) {
        return false;
    }
    // Purpose n is the character at index n - 1. "1001" grants all four, "1" denies only ad
    // personalization, and "0001" grants nothing because purpose 1 is missing.
    const bool purpose1 = purposes[0] == '1';
    const bool purpose4 = purposes.size() >= 4 && purposes[3] == '1';
    out = Signals{purpose1, purpose1, purpose1, purpose1 && purpose4};
    return true;
}

void CloudConsentManager::ApplyConsentFromConsentForm() {
    const std::string purposes = _preferences.GetString(PurposeConsentsKey, "");
    Signals signals;
    if (!TrySignalsFromPurposes(purposes, signals)) {
        ConsentLog::Log("IABTCF_PurposeConsents is empty, consent apply is skipped.");
        return;
    }
    // Purpose 4 is read from the string again because the fourth signal also depends on purpose 1:
    // "0001" logs purpose4=true.
    ConsentLog::Log(fmt::format("IABTCF_PurposeConsents={} purpose1={} purpose4={}", purposes,
                                signals.analyticsStorage, purposes.size() >= 4 && purposes[3] == '1'));
    SetConsentSignals(signals.analyticsStorage, signals.adStorage, signals.adUserData,
                      signals.adPersonalization);
}

}  // namespace Kelvo
