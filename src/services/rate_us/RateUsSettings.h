// Rate-us settings ("configs/rate_us"): the slider's value when the popup opens, the lowest rating
// that opens the store page, the app's ids and one store-page pattern per store, each with one "{0}"
// for the id. Missing keys keep the defaults below; unknown keys are logged.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Dravik::Ratings {

struct RateUsSettings {
    static constexpr std::string_view Key = "configs/rate_us";

    int estimateOnOpen = 0;
    int positiveEstimateBorder = 4;
    std::string iOSAppID;
    std::string androidPackageId;
    std::string androidStorePattern;
    std::string iOSStorePattern;

    [[nodiscard]] static RateUsSettings Load(const nlohmann::json& document, std::string_view source);
};

}  // namespace Dravik::Ratings
