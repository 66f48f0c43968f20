/*
 * Resolves a booster id to its definition and that definition's style to an icon name, with an
 * empty string when the configurator reports no definition.
 */
#include "skins/boosters/BoosterRewardIcons.h"

#include "skins/boosters/BoosterConfigurator.h"
#include "skins/boosters/BoosterStylesConfig.h"

namespace brevok::Boosters {

std::string BoosterRewardIcons::GetBoosterIcon(std::string_view boosterId) const {
    const BoosterConfig* config = nullptr;
    if (!_configurator.TryGetBoosterConfig(boosterId, config)) {
        return {};
    }
    return _styles.GetStyleConfig(config->StyleId()).Icon();
}

}  // namespace brevok::Boosters
