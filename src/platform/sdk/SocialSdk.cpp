#include "platform/sdk/SocialSdk.h"

namespace platform {

SocialSdk::SocialSdk(FrameLoop& loop, SdkStandInOptions options)
    : SdkStandIn(loop, "social", FileName, std::move(options)) {}

bool SocialSdk::LogAppEvent(std::string_view eventName, std::optional<float> valueToSum,
                            std::span<const Parameter> parameters) {
    detail::JsonLineWriter* line = BeginCall("app_event");
    if (line == nullptr) {
        return false;
    }
    line->Key("name");
    line->String(eventName);
    if (valueToSum) {
        line->Key("value_to_sum");
        line->Double(*valueToSum);
    }
    line->Key("params");
    line->BeginObject();
    for (const Parameter& parameter : parameters) {
        line->Key(parameter.key);
        line->Value(parameter.value);
    }
    line->EndObject();
    return EndCall();
}

}  // namespace platform
