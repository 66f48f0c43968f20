// The pre-ad popup's balance: how long it stays before the interstitial starts, which kind the
// gated interstitial uses and the factor on the level's soft rate for the rewarded kind. Shipped
// values come from configs/game_ads ("preAdLoadingPopup"); the ads sheet replaces them at start-up
// when its page is valid. Memory only.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace brevok::Modules::Ads {

enum class EPreAdLoadingMode : int { DISABLE = 0, LOADING_ONLY = 1, REWARDED = 2 };

class PreAdLoadingPopupConfig {
public:
    [[nodiscard]] float MinimumDisplayTime() const { return _minimumDisplayTime; }
    [[nodiscard]] EPreAdLoadingMode PreAdLoadingMode() const { return _preAdLoadingMode; }
    [[nodiscard]] float SoftRateFactor() const { return _softRateFactor; }

    void SetBalance(float minimumDisplayTime, EPreAdLoadingMode mode, float softRateFactor);

    // The member name of a mode ("DISABLE", "LOADING_ONLY", "REWARDED"); false for any other text.
    static bool TryParseMode(std::string_view text, EPreAdLoadingMode& mode);
    // Missing keys keep their defaults; unknown keys, values of the wrong type and unknown modes
    // are logged.
    static PreAdLoadingPopupConfig Load(const nlohmann::json& record, std::string_view source);

private:
    float _minimumDisplayTime = 0.0f;
    EPreAdLoadingMode _preAdLoadingMode = EPreAdLoadingMode::DISABLE;
    float _softRateFactor = 0.0f;
};

}  // namespace brevok::Modules::Ads
