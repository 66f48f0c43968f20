// Stand-in for the short-video network's app-events SDK: ad-revenue events built from a property
// dictionary. See SdkStandIn.h for start, failures and the file ("analytics_short_video.jsonl").
#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "platform/sdk/SdkStandIn.h"

namespace platform {

class ShortVideoSdk final : public SdkStandIn {
public:
    struct Property {
        std::string_view key;
        std::variant<std::string_view, double> value;
    };

    static constexpr std::string_view FileName = "analytics_short_video.jsonl";
    // The SDK's identifier for the ads mediation SDK the game uses.
    static constexpr std::string_view AdsMediationIdentifier = "ads_mediation_sdk";

    ShortVideoSdk(FrameLoop& loop, SdkStandInOptions options);

    // Builds the ad-revenue event from the properties and tracks it; false when refused.
    bool TrackAdRevenue(std::span<const Property> properties, std::string_view eventId);
};

}  // namespace platform
