// Binds the reinforcement offer (as the completion check's IFightersReinforcement) and the air-drop
// delivery. The game binds IReinforcementPopupSpawner and IRewardedAdsState beside it.
#pragma once

#include "platform/di/DiFwd.h"

namespace brevok::Gameplays::Reinforcements {

class ReinforcementsModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) const;
};

}  // namespace brevok::Gameplays::Reinforcements
