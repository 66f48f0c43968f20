// Binds the simulated opponents: the database (eager, loading at start), its league view, the
// simulated games and the background simulator, the match's result handler and active opponents,
// the battle moments for the emoticons and the bots' reactions to them (eager, over a copy of the
// given reactions config). Needs the PvP configs, PvpRandom, PvpTools, the league
// services, IPvpAvailability and the battle's services bound.
#pragma once

#include <utility>

#include "platform/di/Installer.h"
#include "pvp/matches/emoticons/PvpEnemiesEmotionsConfig.h"

namespace brevok::Pvp {

class PvpEnemiesModuleInstaller final : public platform::di::IInstaller {
public:
    explicit PvpEnemiesModuleInstaller(Emoticons::PvpEnemiesEmotionsConfig emotions = {})
        : _emotions(std::move(emotions)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    Emoticons::PvpEnemiesEmotionsConfig _emotions;
};

}  // namespace brevok::Pvp
