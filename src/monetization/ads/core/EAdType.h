// The ad kinds and the status steps the ads facade reports for a full-screen ad, with the member
// names the analytics and the revenue records carry.
#pragma once

#include <string_view>

namespace Dravik::Ads {

enum class EAdType { NONE = 0, INTERSTITIAL = 1, REWARDED = 2, BANNER = 3 };

enum class EAdAction {
    NOT_AVAILABLE = 0,
    SUCCESS = 1,
    START = 2,
    WATCHED = 3,
    CANCELED = 4,
    CLICKED = 5,
    FAILED = 6
};

// "NONE", "INTERSTITIAL", "REWARDED", "BANNER"; an unknown value gives "NONE".
[[nodiscard]] std::string_view EAdTypeName(EAdType type);
// The same in lower case ("rewarded").
[[nodiscard]] std::string_view EAdTypeLowerName(EAdType type);
// "not_available", "success", "start", "watched", "canceled", "clicked", "failed".
[[nodiscard]] std::string_view EAdActionLowerName(EAdAction action);
// The type an SDK's ad-format name stands for, letter case ignored: a name starting with "banner"
// or "leader" is BANNER, "inter" INTERSTITIAL, "reward" REWARDED; anything else (or none) NONE.
[[nodiscard]] EAdType EAdTypeFromFormatName(std::string_view formatName);

}  // namespace Dravik::Ads
