// The bot set-up of a battle container: the logic factory, the leader-ability factory, the eager
// BotsInitializator that keeps one bot per bot owner of each stage and the battle analytics' bot
// provider. Needs the level controller and an IBotsSkinsSelector bound; the bots use their leaders'
// abilities only when an IBotLeaderAbilityService and an IBotAbilityCooldownTimer are bound too.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Bots {

class BotsSetupInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Bots
