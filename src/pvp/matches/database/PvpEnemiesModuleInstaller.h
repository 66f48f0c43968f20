// Binds the simulated opponents: the database (eager, loading at start), its league view, the
// simulated games and the background simulator, the match's result handler and active opponents,
// and the battle moments for the emoticons. Needs the PvP configs, PvpRandom, PvpTools, the league
// services, IPvpAvailability and the battle's services bound.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Pvp {

class PvpEnemiesModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Pvp
