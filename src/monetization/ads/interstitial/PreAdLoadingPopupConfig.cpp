/*
 * Holds the pre-ad popup's values and builds them from a JSON record. Load starts from the
 * defaults and overwrites what the record supplies, so a partial record still gives a usable
 * config.
 */
#include "monetization/ads/interstitial/PreAdLoadingPopupConfig.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/store/JsonRecordReader.h"

namespace brevok::Modules::Ads {

void PreAdLoadingPopupConfig::SetBalance(float minimumDisplayTime, EPreAdLoadingMode mode,
                                         float softRateFactor) {
    _minimumDisplayTime = minimumDisplayTime;
    _preAdLoadingMode = mode;
    _softRateFactor = softRateFactor;
}

// The match is exact and case-sensitive: "rewarded" gives false. On false, mode is left untouched,
// which Load relies on to keep its default.
bool PreAdLoadingPopupConfig::TryParseMode(std::string_view text, EPreAdLoadingMode& mode) {
    if (text == "DISABLE") {
        mode = EPreAdLoadingMode::DISABLE;
    } else if (text == "LOADING_ONLY") {
        mode = EPreAdLoadingMode::LOADING_ONLY;
    } else if (text == "REWARDED") {
        mode = EPreAdLoadingMode::REWARDED;
    } else {
        return false;
    }
    return true;
}

PreAdLoadingPopupConfig PreAdLoadingPopupConfig::Load(const nlohmann::json& record, std::string_view source) {
    PreAdLoadingPopupConfig config;
    platform::JsonRecordReader fields(record, std::string(source), "PreAdLoadingPopupConfig");
    fields.Read("minimumDisplayTime", config._minimumDisplayTime);
    fields.Read("softRateFactor", config._softRateFactor);
    std::string mode;
    fields.Read("preAdLoadingMode", mode);
    // Empty text, as when the key is missing, keeps DISABLE without this warning; an unknown name
    // keeps it too, but is logged.
    if (!mode.empty() && !TryParseMode(mode, config._preAdLoadingMode)) {
        fields.Warn("'preAdLoadingMode' '" + mode +
                    "' is not DISABLE, LOADING_ONLY or REWARDED; DISABLE kept");
    }
    return config;
}

}  // namespace brevok::Modules::Ads
