/*
 * Turns accepted analytics and crash-reporter calls into JSON lines: BeginCall opens a line of the
 * given type, the method adds its keys and values, and EndCall finishes it. A null writer from
 * BeginCall means the call is refused, and the method returns before changing any state. The two
 * consent calls also demand that the start has ended, and they keep the applied value in memory
 * for the getters.
 */
#include "platform/sdk/CloudAnalyticsSdk.h"

namespace platform {

CloudAnalyticsSdk::CloudAnalyticsSdk(FrameLoop& loop, SdkStandInOptions options)
    : SdkStandIn(loop, "cloud", FileName, std::move(options)) {}

bool CloudAnalyticsSdk::LogEvent(std::string_view eventName) {
    // The empty list takes the same path as a full one, so the line carries an empty params object
    // rather than none.
    return LogEvent(eventName, {});
}

bool CloudAnalyticsSdk::LogEvent(std::string_view eventName, std::span<const Parameter> parameters) {
    detail::JsonLineWriter* line = BeginCall("event");
    if (line == nullptr) {
        return false;
    }
    line->Key("name");
    line->String(eventName);
    // Parameters get an object of their own, so one called "name" can't collide with the event's
    // name key.
    line->Key("params");
    line->BeginObject();
    for (const Parameter& parameter : parameters) {
        line->Key(parameter.name);
        line->Value(parameter.value);
    }
    line->EndObject();
    return EndCall();
}

bool CloudAnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
    detail::JsonLineWriter* line = BeginCall("user_property");
    if (line == nullptr) {
        return false;
    }
    line->Key("name");
    line->String(name);
    line->Key("value");
    line->String(value);
    return EndCall();
}

CloudAnalyticsSdk::ConsentCallResult CloudAnalyticsSdk::SetConsent(const ConsentSignals& signals) {
    // Tested before BeginCall, so an early call is told NotInitialized rather than Refused and
    // opens no line.
    if (!HasStartEnded()) {
        return ConsentCallResult::NotInitialized;
    }
    detail::JsonLineWriter* line = BeginCall("consent");
    if (line == nullptr) {
        return ConsentCallResult::Refused;
    }
    const auto status = [](bool granted) { return granted ? "granted" : "denied"; };
    line->Key("analytics_storage");
    line->String(status(signals.analyticsStorage));
    line->Key("ad_storage");
    line->String(status(signals.adStorage));
    line->Key("ad_user_data");
    line->String(status(signals.adUserData));
    line->Key("ad_personalization");
    line->String(status(signals.adPersonalization));
    EndCall();
    // Reached only when BeginCall gave a writer: after a refusal Consent() still returns the last
    // applied signals and HasConsent() doesn't turn true.
    _consent = signals;
    _hasConsent = true;
    return ConsentCallResult::Applied;
}

CloudAnalyticsSdk::ConsentCallResult CloudAnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    if (!HasStartEnded()) {
        return ConsentCallResult::NotInitialized;
    }
    detail::JsonLineWriter* line = BeginCall("analytics_collection");
    if (line == nullptr) {
        return ConsentCallResult::Refused;
    }
    line->Key("enabled");
    line->Bool(enabled);
    EndCall();
    // Keeps its previous value after NotInitialized or Refused; until a first applied call that is
    // false.
    _collection = enabled;
    return ConsentCallResult::Applied;
}

bool CloudAnalyticsSdk::SetCrashCustomKey(std::string_view key, std::string_view value) {
    detail::JsonLineWriter* line = BeginCall("crash_custom_key");
    if (line == nullptr) {
        return false;
    }
    line->Key("key");
    line->String(key);
    line->Key("value");
    line->String(value);
    return EndCall();
}

bool CloudAnalyticsSdk::RecordNonFatalException(std::string_view message, std::string_view stackTrace) {
    // The switch is tested before BeginCall, so a report made while crash collection is off opens
    // no line. SetCrashCustomKey doesn't consult this switch.
    if (!_crashCollection) {
        return false;
    }
    detail::JsonLineWriter* line = BeginCall("non_fatal");
    if (line == nullptr) {
        return false;
    }
    line->Key("message");
    line->String(message);
    line->Key("stack_trace");
    line->String(stackTrace);
    return EndCall();
}

}  // namespace platform
