/*
 * Translates ad types and actions to fixed names, and an SDK's format name back to an ad type. The
 * returned views point at string literals, so callers may keep them for as long as they like.
 */
#include "monetization/ads/core/EAdType.h"

#include <cctype>
#include <string>

namespace Dravik::Ads {
namespace {

// Only text is lowered, so prefix must be given in lower case; "Banner" as a prefix would match
// nothing.
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // The cast matters because std::tolower is undefined for negative values other than EOF,
        // which a plain char can hold.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view EAdTypeName(EAdType type) {
    switch (type) {
        case EAdType::INTERSTITIAL:
            return "INTERSTITIAL";
        case EAdType::REWARDED:
            return "REWARDED";
        case EAdType::BANNER:
            return "BANNER";
        // NONE and values outside the enum both end at the return after the switch.
        case EAdType::NONE:
            break;
    }
    return "NONE";
}

std::string_view EAdTypeLowerName(EAdType type) {
    switch (type) {
        case EAdType::INTERSTITIAL:
            return "interstitial";
        case EAdType::REWARDED:
            return "rewarded";
        case EAdType::BANNER:
            return "banner";
        case EAdType::NONE:
            break;
    }
    return "none";
}

std::string_view EAdActionLowerName(EAdAction action) {
    switch (action) {
        case EAdAction::NOT_AVAILABLE:
            return "not_available";
        case EAdAction::SUCCESS:
            return "success";
        case EAdAction::START:
            return "start";
        case EAdAction::WATCHED:
            return "watched";
        case EAdAction::CANCELED:
            return "canceled";
        case EAdAction::CLICKED:
            return "clicked";
        case EAdAction::FAILED:
            return "failed";
    }
    return "not_available";
}

// Only the start of the name counts: "REWARDED_INTER" gives REWARDED, because "inter" is not at
// its beginning. An empty name is shorter than each prefix and gives NONE.
EAdType EAdTypeFromFormatName(std::string_view formatName) {
    if (StartsWithIgnoreCase(formatName, "banner") || StartsWithIgnoreCase(formatName, "leader")) {
        return EAdType::BANNER;
    }
    if (StartsWithIgnoreCase(formatName, "inter")) {
        return EAdType::INTERSTITIAL;
    }
    if (StartsWithIgnoreCase(formatName, "reward")) {
        return EAdType::REWARDED;
    }
    return EAdType::NONE;
}

}  // namespace Dravik::Ads
