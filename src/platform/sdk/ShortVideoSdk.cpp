/*
 * Writes an ad-revenue event as one journal line: BeginCall may refuse it, the properties become a
 * nested object, and EndCall commits the line.
 */
#include "platform/sdk/ShortVideoSdk.h"

namespace platform {

ShortVideoSdk::ShortVideoSdk(FrameLoop& loop, SdkStandInOptions options)
    : SdkStandIn(loop, "short_video", FileName, std::move(options)) {}

bool ShortVideoSdk::TrackAdRevenue(std::span<const Property> properties, std::string_view eventId) {
    detail::JsonLineWriter* line = BeginCall("ad_revenue");
    if (line == nullptr) {
        return false;
    }
    line->Key("event_id");
    line->String(eventId);
    line->Key("properties");
    line->BeginObject();
    for (const Property& property : properties) {
        line->Key(property.key);
        if (const auto* text = std::get_if<std::string_view>(&property.value)) {
            line->String(*text);
        } else {
            // The variant holds only text or a double, so this get cannot mismatch after the text
            // test.
            line->Double(std::get<double>(property.value));
        }
    }
    line->EndObject();
    return EndCall();
}

}  // namespace platform
