#include "platform/sdk/CloudAnalyticsSdk.h"

namespace platform {

CloudAnalyticsSdk::CloudAnalyticsSdk(FrameLoop& loop, SdkStandInOptions options)
    : SdkStandIn(loop, "cloud", FileName, std::move(options)) {}

bool CloudAnalyticsSdk::LogEvent(std::string_view eventName) {
    return LogEvent(eventName, {});
}

bool CloudAnalyticsSdk::LogEvent(std::string_view eventName, std::span<const Parameter> parameters) {
    detail::JsonLineWriter* line = BeginCall("event");
    if (line == nullptr) {
        return false;
    }
    line->Key("name");
    line->String(eventName);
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
