// Stand-in for the cloud analytics SDK and its crash reporter: events with integer, floating and
// text parameters, user properties, consent signals and analytics collection, crash-report custom
// keys and non-fatal reports. See
// SdkStandIn.h for start, failures and the file ("analytics_cloud.jsonl"); crash-reporter calls go
// to the same file with their own line types.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "platform/sdk/SdkStandIn.h"

namespace platform {

class CloudAnalyticsSdk final : public SdkStandIn {
public:
    struct Parameter {
        std::string_view name;
        std::variant<std::int64_t, double, std::string_view> value;
    };

    static constexpr std::string_view FileName = "analytics_cloud.jsonl";
    // The SDK's event and parameter names.
    static constexpr std::string_view AdImpressionEvent = "ad_impression";
    static constexpr std::string_view PurchaseEvent = "purchase";
    static constexpr std::string_view ValueParameter = "value";
    static constexpr std::string_view CurrencyParameter = "currency";
    static constexpr std::string_view LocationParameter = "location";
    static constexpr std::string_view AdPlatformParameter = "ad_platform";
    static constexpr std::string_view AdSourceParameter = "ad_source";
    static constexpr std::string_view AdFormatParameter = "ad_format";
    static constexpr std::string_view AdUnitNameParameter = "ad_unit_name";
    static constexpr std::string_view ItemIdParameter = "item_id";
    static constexpr std::string_view ItemNameParameter = "item_name";
    static constexpr std::string_view ItemCategoryParameter = "item_category";

    CloudAnalyticsSdk(FrameLoop& loop, SdkStandInOptions options);

    // Each false when the call is refused.
    bool LogEvent(std::string_view eventName);
    bool LogEvent(std::string_view eventName, std::span<const Parameter> parameters);
    bool SetUserProperty(std::string_view name, std::string_view value);

    // The SDK's four consent types, each granted (true) or denied.
    struct ConsentSignals {
        bool analyticsStorage = false;
        bool adStorage = false;
        bool adUserData = false;
        bool adPersonalization = false;
    };
    enum class ConsentCallResult { Applied, NotInitialized, Refused };
    // Like the real SDK, the consent calls reject a call before the start has ended (NotInitialized);
    // a refused call (FailNextSends, SetFailAllSends) is Refused. Applied values are kept and written.
    ConsentCallResult SetConsent(const ConsentSignals& signals);
    ConsentCallResult SetAnalyticsCollectionEnabled(bool enabled);
    [[nodiscard]] const ConsentSignals& Consent() const { return _consent; }
    [[nodiscard]] bool HasConsent() const { return _hasConsent; }
    [[nodiscard]] bool IsAnalyticsCollectionEnabled() const { return _collection; }

    // Crash reporter. Collection is on unless switched off; reports are refused while it is off.
    [[nodiscard]] bool IsCrashCollectionEnabled() const { return _crashCollection; }
    void SetCrashCollectionEnabled(bool enabled) { _crashCollection = enabled; }
    bool SetCrashCustomKey(std::string_view key, std::string_view value);
    bool RecordNonFatalException(std::string_view message, std::string_view stackTrace);

private:
    ConsentSignals _consent;
    bool _hasConsent = false;
    bool _collection = false;
    bool _crashCollection = true;
};

}  // namespace platform
