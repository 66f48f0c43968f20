/*
 * Puts a booster's reward sprite on an image; both ways to show a booster end in ShowRewardIcon,
 * which has the icons provider choose the sprite by reward type and booster id.
 */
#include "skins/boosters/UIBoosterIcon.h"

#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "skins/boosters/BoosterConfig.h"

namespace brevok::Boosters {

void UIBoosterIcon::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBoosterIcon>(registry, "UIBoosterIcon").Field("boosterImage", &UIBoosterIcon::_boosterImage);
}

void UIBoosterIcon::Show(const BoosterConfig& config) {
    ShowRewardIcon(config.Id());
}

void UIBoosterIcon::ShowRewardIcon(std::string_view boosterId) {
    platform::Image* image = _boosterImage.Get();
    // Leaves the image as it was, and nothing is retried later, so a call made before injection
    // must be repeated.
    if (image == nullptr || _rewardsIconsProvider == nullptr) {
        return;
    }
    image->SetSpriteName(
        _rewardsIconsProvider->GetRewardIconSprite(project::Rewards::ERewardType::SKINS_BOOSTER, boosterId));
}

}  // namespace brevok::Boosters
