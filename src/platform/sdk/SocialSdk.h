// Stand-in for the social network's app-events SDK: app events with an optional value to sum and
// typed parameters. See SdkStandIn.h for start, failures and the file ("analytics_social.jsonl").
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "platform/sdk/SdkStandIn.h"

namespace platform {

class SocialSdk final : public SdkStandIn {
public:
    struct Parameter {
        std::string_view key;
        std::variant<std::string_view, std::int64_t, double> value;
    };

    static constexpr std::string_view FileName = "analytics_social.jsonl";
    // The SDK's standard purchase event and parameter names.
    static constexpr std::string_view PurchaseEventName = "purchase";
    static constexpr std::string_view CurrencyParameter = "currency";
    static constexpr std::string_view NumItemsParameter = "num_items";
    static constexpr std::string_view ContentIdParameter = "content_id";
    static constexpr std::string_view ContentTypeParameter = "content_type";

    SocialSdk(FrameLoop& loop, SdkStandInOptions options);

    // False when the call is refused.
    bool LogAppEvent(std::string_view eventName, std::optional<float> valueToSum,
                     std::span<const Parameter> parameters);
};

}  // namespace platform
