// Stand-in for the attribution SDK: events with text parameters, the currency code, ad revenue and
// the conversion data of the install. See SdkStandIn.h for start, failures and the file
// ("analytics_attribution.jsonl").
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/sdk/SdkStandIn.h"

namespace platform {

class AttributionSdk final : public SdkStandIn {
public:
    struct TextParameter {
        std::string_view key;
        std::string_view value;
    };

    static constexpr std::string_view FileName = "analytics_attribution.jsonl";
    // The SDK's standard purchase event and its parameters.
    static constexpr std::string_view PurchaseEventName = "purchase";
    static constexpr std::string_view CurrencyParameter = "currency";
    static constexpr std::string_view RevenueParameter = "revenue";
    static constexpr std::string_view QuantityParameter = "quantity";
    static constexpr std::string_view ContentTypeParameter = "content_type";
    static constexpr std::string_view ContentIdParameter = "content_id";
    static constexpr std::string_view TransactionIdParameter = "transaction_id";
    // The mediation-network constant for the ads mediation SDK the game uses.
    static constexpr std::string_view AdsMediationNetwork = "ads_mediation";
    // Keys of the conversion data.
    static constexpr std::string_view FirstLaunchKey = "is_first_launch";
    static constexpr std::string_view StatusKey = "status";
    static constexpr std::string_view InstallTimeKey = "install_time";
    static constexpr std::string_view MediaSourceKey = "media_source";
    static constexpr std::string_view CampaignKey = "campaign";

    AttributionSdk(FrameLoop& loop, SdkStandInOptions options);

    // False when the call is refused (not started, or a failure was asked for).
    bool SendEvent(std::string_view eventName, std::span<const TextParameter> parameters);
    bool SetCurrencyCode(std::string_view currencyCode);
    bool LogAdRevenue(std::string_view monetizationNetwork, std::string_view mediationNetwork,
                      std::string_view currency, double revenue, std::span<const TextParameter> additional);

    // The push token the SDK sends its silent uninstall pushes to; the file shows it redacted.
    bool UpdateServerUninstallToken(std::string_view token);
    // The conversion data the SDK will report (a JSON object as text): delivered through
    // ConversionDataReceived after a successful start, or at once when already started.
    void SetConversionData(std::string json);
    // (success, JSON text of the conversion data).
    Event<bool, const std::string&> ConversionDataReceived;

private:
    void OnStarted() override;
    static void WriteParameters(detail::JsonLineWriter& line, std::span<const TextParameter> parameters);

    std::string _conversionData;
};

}  // namespace platform
