// A booster reward's icon: the icon of the booster's style (an unknown booster gives the fallback
// definition's style, an unknown style the fallback style).
#pragma once

#include <string>
#include <string_view>

#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/di/Inject.h"

namespace brevok::Boosters {

class BoosterConfigurator;
class BoosterStylesConfig;

class BoosterRewardIcons final : public project::Rewards::IBoosterRewardIcons {
public:
    using Interfaces = platform::di::Interfaces<project::Rewards::IBoosterRewardIcons>;
    using Inject = platform::di::Inject<BoosterConfigurator&, BoosterStylesConfig&>;
    BoosterRewardIcons(BoosterConfigurator& configurator, BoosterStylesConfig& styles)
        : _configurator(configurator), _styles(styles) {}

    [[nodiscard]] std::string GetBoosterIcon(std::string_view boosterId) const override;

private:
    BoosterConfigurator& _configurator;
    BoosterStylesConfig& _styles;
};

}  // namespace brevok::Boosters
