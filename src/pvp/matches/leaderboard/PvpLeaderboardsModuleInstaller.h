// Binds the league leaderboard's rows (its config comes with the PvP configs).
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Pvp {

class PvpLeaderboardsModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Pvp
