/*
 * Turns each call into one JSON line and hands conversion data to listeners. Every call follows
 * the same order: BeginCall opens the line or returns null when refused, the fields are written,
 * and EndCall finishes it and supplies the result. Conversion data is kept in a member, so it can
 * be set before or after the start.
 */
#include "platform/sdk/AttributionSdk.h"

namespace platform {

AttributionSdk::AttributionSdk(FrameLoop& loop, SdkStandInOptions options)
    : SdkStandIn(loop, "attribution", FileName, std::move(options)) {}

// Adds a nested "params" object to a line that BeginCall has already opened. Entries keep the
// span's order, repeated keys are not merged, and an empty span still writes the object.
void AttributionSdk::WriteParameters(detail::JsonLineWriter& line,
                                     std::span<const TextParameter> parameters) {
    line.Key("params");
    line.BeginObject();
    for (const TextParameter& parameter : parameters) {
        line.Key(parameter.key);
        line.String(parameter.value);
    }
    line.EndObject();
}

bool AttributionSdk::SendEvent(std::string_view eventName, std::span<const TextParameter> parameters) {
    detail::JsonLineWriter* line = BeginCall("event");
    if (line == nullptr) {
        return false;
    }
    line->Key("name");
    line->String(eventName);
    WriteParameters(*line, parameters);
    return EndCall();
}

bool AttributionSdk::SetCurrencyCode(std::string_view currencyCode) {
    detail::JsonLineWriter* line = BeginCall("currency_code");
    if (line == nullptr) {
        return false;
    }
    line->Key("value");
    line->String(currencyCode);
    return EndCall();
}

bool AttributionSdk::UpdateServerUninstallToken(std::string_view token) {
    detail::JsonLineWriter* line = BeginCall("uninstall_token");
    if (line == nullptr) {
        return false;
    }
    line->Key("token");
    line->String(token);
    return EndCall();
}

bool AttributionSdk::LogAdRevenue(std::string_view monetizationNetwork, std::string_view mediationNetwork,
                                  std::string_view currency, double revenue,
                                  std::span<const TextParameter> additional) {
    detail::JsonLineWriter* line = BeginCall("ad_revenue");
    if (line == nullptr) {
        return false;
    }
    line->Key("monetization_network");
    line->String(monetizationNetwork);
    line->Key("mediation_network");
    line->String(mediationNetwork);
    line->Key("currency");
    line->String(currency);
    line->Key("revenue");
    line->Double(revenue);
    // Additional parameters stay nested under "params", so one keyed "revenue" cannot collide with
    // the field above.
    WriteParameters(*line, additional);
    return EndCall();
}

// Before the start this only stores the data, and a later call replaces it; once started,
// listeners run inside this call.
void AttributionSdk::SetConversionData(std::string json) {
    _conversionData = std::move(json);
    if (IsStarted()) {
        ConversionDataReceived.Invoke(true, _conversionData);
    }
}

void AttributionSdk::OnStarted() {
    // Delivers what was set before the start; empty data means there is nothing to announce.
    if (!_conversionData.empty()) {
        ConversionDataReceived.Invoke(true, _conversionData);
    }
}

}  // namespace platform
