// Binds the upgrade curves (built-in values, replaced by the sheets at start-up), the player's
// levels, the campaign's side providers and mode provider, and the controller under its own type
// and the battle's upgrade interfaces.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Skins::Upgrades {

class UpgradesInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Skins::Upgrades
