// Binds the PvP player: the profile (also as the settings screen's nickname source), the league
// tracker, the player's leaderboard place, the names generator (also as INamesGenerator) and the
// league rewards. Needs IPvpPlayerScore, IPvpAvailability and the opponents bound.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Pvp {

class PvpPlayersModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Pvp
