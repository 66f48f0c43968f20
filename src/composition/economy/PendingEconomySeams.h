// The economy's seams that the composition answers itself: a skin's reward picture.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/core/Log.h"
#include "platform/di/Inject.h"
#include "skins/skin_system/BrevokSkin.h"

namespace project {

// A skin's reward picture is its image in the skins' folder; fragments named by a rarity (a
// booster's row of any skin of that rarity) show that rarity's card.
class SkinRewardIcons final : public Rewards::ISkinRewardIcons {
public:
    using Interfaces = platform::di::Interfaces<Rewards::ISkinRewardIcons>;
    [[nodiscard]] std::string GetSkinIcon(std::string_view skinId) const override {
        if (skinId.empty()) {
            return {};
        }
        brevok::Skins::ERarityType rarity{};
        if (brevok::Skins::RarityTypeExtensions::TryParse(skinId, rarity)) {
            std::string name(brevok::Skins::RarityTypeExtensions::MemberName(rarity));
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return "images/skins/card_" + name + ".png";
        }
        return "images/skins/" + std::string(skinId) + ".png";
    }
};

}  // namespace project
