// Draws the level of the next PvP match from the PvP levels and announces it; the battle's level
// controller loads it in mode PVP. The draw is the PvP levels' own generator, from the run seed's
// "PvpLevels" stream when `--seed` is given (else from the device), not the shared PvpRandom.
// Main thread only.
#pragma once

#include "battle/progress/IPvpLevelsSystem.h"
#include "platform/core/Random.h"
#include "platform/di/Inject.h"
#include "pvp/matches/flow/PvpLevelsConfigs.h"
#include "pvp/matches/random/PvpRandom.h"

namespace brevok::Pvp {

class PvpLevelsSystem final : public Gameplays::IPvpLevelsSystem {
public:
    using Interfaces = platform::di::Interfaces<Gameplays::IPvpLevelsSystem>;
    using Inject = platform::di::Inject<const PvpLevelsConfigs&, const PvpRandomSeed&>;
    PvpLevelsSystem(const PvpLevelsConfigs& configs, const PvpRandomSeed& seed);
    PvpLevelsSystem(const PvpLevelsSystem&) = delete;
    PvpLevelsSystem& operator=(const PvpLevelsSystem&) = delete;

    // Picks a level in [0, number of levels) and raises LevelChanged with it; with no levels it
    // logs the configuration error and announces nothing.
    void LoadRandomLevel();

private:
    const PvpLevelsConfigs& _configs;
    platform::Random _random;
};

}  // namespace brevok::Pvp
