/*
 * Gives each analytics SDK its start routine and its reaction to the consent decision. The
 * routines share one path: wait the configured delay, start the SDK through StartSdk, and return
 * its outcome to the base class, which sets the status flags and raises Initialized. Consent can
 * arrive by two ways, as the argument of the start or later through SetConsentDecision, and the
 * social, cloud and short-video initializers lead both into one private method. The attribution
 * initializer instead listens for conversion data, on a subscription separate from its start.
 */
#include "monetization/sdk/SdkInitializers.h"

#include "app/info/identifier/IIdentifierProvider.h"
#include "platform/core/Log.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/store/Json.h"

namespace Dravik::SDK {
namespace {

// Starts a stand-in and waits for its start report; the start's token ends the wait.
platform::Task<bool> StartSdk(platform::SdkStandIn& sdk, platform::CancellationToken token) {
    sdk.Start();
    // The end of the start and its success are separate questions: the wait is over once
    // HasStartEnded is true, and IsStarted then tells whether it worked. The lambda holds the SDK
    // by reference, so the SDK must live until the wait ends.
    auto started = platform::WaitUntil([&sdk] { return sdk.HasStartEnded(); }, token);
    co_await started;
    co_return sdk.IsStarted();
}

}  // namespace

AttributionSdkInitializer::AttributionSdkInitializer(AttributionSdkConfig& config,
                                                     platform::AttributionSdk& sdk,
                                                     AppInfo::IIdentifierProvider& identifier)
    : BaseSdkInitializer(config), _sdk(sdk), _identifier(identifier) {}

// Subscribes apart from the start routine, so a report is handled whatever the start's status
// flags say. With GetConversionData off, _subscription stays 0 and no conversion data is stored.
void AttributionSdkInitializer::Initialize() {
    if (!Config().GetConversionData) {
        return;
    }
    _subscription = _sdk.ConversionDataReceived.Subscribe([this](bool success, const std::string& text) {
        if (!success) {
            return;
        }
        nlohmann::json parsed = platform::Json::Read(text);
        // Rejecting other JSON kinds keeps _conversionData an object at all times, as it is from
        // construction. An empty object passes: ConversionDataLoaded is raised, yet
        // HasConversionData still answers false.
        if (!parsed.is_object()) {
            platform::Log::Warning("AttributionSdkInitializer", "OnConversionDataReceived",
                                   "conversion data is not a JSON object");
            return;
        }
        // Stored before the event so that handlers can read the new data. A later valid report
        // replaces the earlier one as a whole.
        _conversionData = std::move(parsed);
        ConversionDataLoaded.Invoke(true);
    });
}

// The handler captures this, so the subscription must be dropped before the object goes away. Zero
// stands for no subscription, which makes a second call harmless.
void AttributionSdkInitializer::Dispose() {
    if (_subscription != 0) {
        _sdk.ConversionDataReceived.Unsubscribe(_subscription);
        _subscription = 0;
    }
}

// The consent argument is unused: this SDK's start does not depend on it, and the base class keeps
// the value for HasConsent.
platform::Task<bool> AttributionSdkInitializer::InitRoutineAsync(bool) {
    platform::Task<> delay = WaitInitDelay();
    co_await delay;
    platform::Task<bool> start = StartSdk(_sdk, InitializationCancellationToken());
    co_return co_await start;
}

SocialSdkInitializer::SocialSdkInitializer(SocialSdkConfig& config, platform::SocialSdk& sdk)
    : BaseSdkInitializer(config), _sdk(sdk) {}

platform::Task<bool> SocialSdkInitializer::InitRoutineAsync(bool hasConsent) {
    platform::Task<> delay = WaitInitDelay();
    co_await delay;
    platform::Task<bool> start = StartSdk(_sdk, InitializationCancellationToken());
    if (!co_await start) {
        platform::Log::Error("SocialSdkInitializer", "InitRoutineAsync",
                             "the social SDK failed to initialize");
        // Returning false, not throwing, lets the base class mark the start as ended without
        // success and raise Initialized(false).
        co_return false;
    }
    // Runs inside the routine, before the base class raises Initialized, so handlers of that event
    // already see the consent flags set.
    ApplyConsentDecision(hasConsent);
    co_return true;
}

void SocialSdkInitializer::SetConsentDecision(bool hasConsent) {
    BaseSdkInitializer::SetConsentDecision(hasConsent);
    // IsInitialized is also true after a failed start, so the decision is applied then too. Before
    // the start has ended, the value is only stored in the base class.
    if (IsInitialized()) {
        ApplyConsentDecision(hasConsent);
    }
}

// The two flags are not opposites. A refusal followed by consent leaves both true: the first call
// sets tracking false and limited use true, the second changes tracking alone.
void SocialSdkInitializer::ApplyConsentDecision(bool hasConsent) {
    _advertiserTracking = hasConsent;
    // The limited-data-use option is set without consent and never cleared by a later consent.
    if (!hasConsent) {
        _limitedDataUse = true;
    }
}

CloudSdkInitializer::CloudSdkInitializer(CloudSdkConfig& config, platform::CloudAnalyticsSdk& sdk,
                                         AppInfo::IIdentifierProvider& identifier)
    : BaseSdkInitializer(config), _sdk(sdk), _identifier(identifier) {}

platform::Task<bool> CloudSdkInitializer::InitRoutineAsync(bool hasConsent) {
    platform::Task<> delay = WaitInitDelay();
    co_await delay;
    platform::Task<bool> start = StartSdk(_sdk, InitializationCancellationToken());
    if (!co_await start) {
        platform::Log::Error("CloudSdkInitializer", "InitRoutineAsync", "the cloud SDK is not available");
        co_return false;
    }
    // Set only after a successful start. The property takes text, so the flag is sent as "true" or
    // "false".
    _sdk.SetUserProperty("is_tester", _identifier.IsTester() ? "true" : "false");
    ApplyConsentDecision(hasConsent);
    co_return true;
}

void CloudSdkInitializer::SetConsentDecision(bool hasConsent) {
    BaseSdkInitializer::SetConsentDecision(hasConsent);
    // Same condition as in the social initializer: an ended start is enough, successful or not.
    if (IsInitialized()) {
        ApplyConsentDecision(hasConsent);
    }
}

// The last decision wins here, so a later consent fully undoes an earlier refusal and the reverse.
void CloudSdkInitializer::ApplyConsentDecision(bool hasConsent) {
    _adConsentGranted = hasConsent;
}

ShortVideoSdkInitializer::ShortVideoSdkInitializer(ShortVideoSdkConfig& config, platform::ShortVideoSdk& sdk)
    : BaseSdkInitializer(config), _sdk(sdk) {}

platform::Task<bool> ShortVideoSdkInitializer::InitRoutineAsync(bool hasConsent) {
    platform::Task<> delay = WaitInitDelay();
    co_await delay;
    platform::Task<bool> start = StartSdk(_sdk, InitializationCancellationToken());
    if (!co_await start) {
        platform::Log::Error("ShortVideoSdkInitializer", "InitRoutineAsync",
                             "the short-video SDK failed to start");
        co_return false;
    }
    TryStartTrack(hasConsent);
    co_return true;
}

void ShortVideoSdkInitializer::SetConsentDecision(bool hasConsent) {
    BaseSdkInitializer::SetConsentDecision(hasConsent);
    // Stricter than the social and cloud initializers: after a failed start IsInitialized is true
    // but this is false, so consent cannot start tracking on an SDK that is not running.
    if (IsInitializedSuccess()) {
        TryStartTrack(hasConsent);
    }
}

// A one-way switch. Started with consent false it does nothing; a later true starts tracking, and
// further calls return at once, including one with false, which leaves IsTrackStarted true.
void ShortVideoSdkInitializer::TryStartTrack(bool hasConsent) {
    if (_isTrackStarted || !hasConsent) {
        return;
    }
    _isTrackStarted = true;
    platform::Log::Info("ShortVideoSdkInitializer", "TryStartTrack", "tracking started");
}

}  // namespace Dravik::SDK
