// Binds the booster opening screen: the pooled card factory (its pool made as the container
// initialises) and the screen the booster controller shows (over the game's popup spawner). Needs
// the boosters' bindings (settings, styles, configurator, generator) and the menu's popups.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Boosters {

class BoosterScreenInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Boosters
