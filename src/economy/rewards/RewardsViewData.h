// What a show of the rewards popup may add to the cards: the gift box that opens first, the offer
// to double the rewards, and the title and description. A record left at its defaults turns its
// part off (no box, no offer, the popup's standard texts).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/types/ECostType.h"

namespace project::Rewards {

struct GlowRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct GiftBoxData {
    bool IsEnabled = false;
    std::string ClosedSprite;
    std::string OpenedSprite;
    // Anchored position and size of the glow behind the box.
    Rewards::GlowRect GlowRect;
};

struct DoubleRewardsData {
    bool IsEnabled = false;
    // Called with the way the player paid (ADS, SKIPIT or FREE); the caller grants the extra rewards.
    std::function<void(app::ECostType)> Requested;
    std::string ResourceType;
    std::string ResourceId;
    std::string Placement;
};

struct LocalizationData {
    std::map<std::string, std::string> TitleParameters;
    std::string TitleLocalizedString;
    std::string DescriptionLocalizedString;

    // Both terms are given.
    [[nodiscard]] bool IsValid() const {
        return !TitleLocalizedString.empty() && !DescriptionLocalizedString.empty();
    }
};

}  // namespace project::Rewards
