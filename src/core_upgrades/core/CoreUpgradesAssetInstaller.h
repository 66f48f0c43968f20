// Binds the core-upgrades model: the remote switch and the config wrapper (also as the bottom menu's
// gate and the player levels' gate), the stage and rank evaluators, the levelling, the collected-rank
// tracker, the analytics, the service (eager: it levels at start), the rank rewards and bar segments,
// the ads-mode factory and controller (eager) and the external events gate. The config asset is bound
// by CoreUpgradesConfigsAssetInstaller; the rewarded-ads state is bound here unless it already is.
// The screen, card and marker services are bound by their own installers.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::CoreUpgrades {

class CoreUpgradesAssetInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::CoreUpgrades
