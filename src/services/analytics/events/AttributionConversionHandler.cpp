/*
 * Copies the install source from the attribution data into user properties. Initialize subscribes
 * to the load event and also handles data that is already there; both ways lead to
 * OnConversionDataLoaded, which checks for a first launch, reads texts through TextAt and stores
 * them through SetUserProperty. The subscribed callback holds this object's address, so Dispose
 * has to run before the object goes away.
 */
#include "services/analytics/events/AttributionConversionHandler.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/sdk/AttributionSdk.h"

namespace Dravik::Analytics {

using platform::AttributionSdk;

void AttributionConversionHandler::Initialize() {
    _subscription = _sdkInitializer.ConversionDataLoaded.Subscribe([this](bool success) { OnConversionDataLoaded(success); });
    // Data that arrived before the subscription raises no event for this handler, so it is
    // processed here.
    if (_sdkInitializer.HasConversionData()) {
        OnConversionDataLoaded(true);
    }
}

void AttributionConversionHandler::Dispose() {
    _sdkInitializer.ConversionDataLoaded.Unsubscribe(_subscription);
    _subscription = 0;
}

// Gives an empty string when the data is not an object or the key is absent, which SetUserProperty
// then turns into a skipped property.
std::string AttributionConversionHandler::TextAt(std::string_view key) const {
    const nlohmann::json& data = _sdkInitializer.ConversionDataDictionary();
    if (!data.is_object()) {
        return {};
    }
    auto found = data.find(key);
    // A value of another type counts as missing.
    return found != data.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void AttributionConversionHandler::SetUserProperty(std::string_view key, const std::string& value) {
    if (value.empty()) {
        platform::Log::Warning("AttributionConversionHandler", "SetUserProperty",
                               std::string(key) + " has no value, not set");
        return;
    }
    _userProperties.Set(key, value);
    platform::Log::Info("AttributionConversionHandler", "SetUserProperty", std::string(key) + ": " + value);
}

void AttributionConversionHandler::OnConversionDataLoaded(bool success) {
    if (!success) {
        return;
    }
    const nlohmann::json& data = _sdkInitializer.ConversionDataDictionary();
    if (!data.is_object()) {
        return;
    }
    auto firstLaunch = data.find(AttributionSdk::FirstLaunchKey);
    // The type check comes before get<bool>, which throws on another type. The flag must be a JSON
    // boolean, so the text "true" does not count.
    if (firstLaunch == data.end() || !firstLaunch->is_boolean() || !firstLaunch->get<bool>()) {
        return;
    }
    SetUserProperty("attribution_install_time", TextAt(AttributionSdk::InstallTimeKey));
    // A missing status reads as empty, fails this comparison and falls through to the media source
    // and campaign keys. The organic branch returns early so that those keys cannot replace its
    // fixed texts.
    if (platform::EqualsIgnoringCase(TextAt(AttributionSdk::StatusKey), "Organic")) {
        SetUserProperty("attribution_media_source", "Organic");
        SetUserProperty("attribution_campaign", "Organic");
        platform::Log::Info("AttributionConversionHandler", "OnConversionDataLoaded", "organic install");
        return;
    }
    SetUserProperty("attribution_media_source", TextAt(AttributionSdk::MediaSourceKey));
    SetUserProperty("attribution_campaign", TextAt(AttributionSdk::CampaignKey));
}

}  // namespace Dravik::Analytics
