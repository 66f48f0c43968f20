// A booster's icon on an image: the icon a SKINS_BOOSTER reward of the booster has (its style's
// icon). Template field: "boosterImage" (an Image node).
#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class Image;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace project::Rewards {
class RewardsIconsProvider;
}

namespace brevok::Boosters {

class BoosterConfig;

class UIBoosterIcon final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(project::Rewards::RewardsIconsProvider& rewardsIconsProvider) {
        _rewardsIconsProvider = &rewardsIconsProvider;
    }

    void Show(std::string_view boosterId) { ShowRewardIcon(boosterId); }
    void Show(const BoosterConfig& config);
    // Sets the image to the reward icon of the booster; nothing before injection.
    void ShowRewardIcon(std::string_view boosterId);

    platform::Ref<platform::Image> _boosterImage;

private:
    project::Rewards::RewardsIconsProvider* _rewardsIconsProvider = nullptr;
};

}  // namespace brevok::Boosters
