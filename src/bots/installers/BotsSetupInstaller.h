// The bot set-up of a battle container: the logic factory, the eager BotsInitializator that keeps
// one bot per bot owner of each stage, the battle analytics' bot provider and, until the leaders'
// abilities are built, an ability factory that makes none. Needs the level controller and an
// IBotsSkinsSelector bound.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Bots {

class BotsSetupInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Bots
