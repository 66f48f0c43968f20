// The neutral buildings' skins: the configured neutral building skin with the default fighter and
// leader skins, all at level 0, and the configured neutral colour under the map's style.
#pragma once

#include "platform/di/Inject.h"
#include "skins/manager/PlayerSkinsModel.h"

namespace Quenby::SkinSystem {
class SkinSystem;
}

namespace brevok::Skins {

class SkinsConfig;

class NeutralSkinsDataProvider {
public:
    using Inject = platform::di::Inject<Quenby::SkinSystem::SkinSystem&, SkinsConfig&>;
    NeutralSkinsDataProvider(Quenby::SkinSystem::SkinSystem& skinSystem, SkinsConfig& config)
        : _skinSystem(skinSystem), _skinsConfig(config) {}
    virtual ~NeutralSkinsDataProvider() = default;

    // Stores the Neutral model (the default building skin when the configured one is missing).
    void FillNeutralSkins(PlayerSkinsDictionary& skins);
    // Stores the Neutral colour model under the style.
    void FillNeutralColorSkin(PlayerColorSkinsDictionary& colors, const StyleSkin* style);

private:
    Quenby::SkinSystem::SkinSystem& _skinSystem;
    SkinsConfig& _skinsConfig;
};

}  // namespace brevok::Skins
