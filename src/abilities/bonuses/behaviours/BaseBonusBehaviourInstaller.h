// Binds one bonus kind's behaviour into the battle's container; BonusesAssetInstaller runs its list
// of them in order, which is the order of BonusesService's bonuses.
#pragma once

#include "platform/di/DiFwd.h"

namespace brevok::Bonuses {

class BaseBonusBehaviourInstaller {
public:
    virtual ~BaseBonusBehaviourInstaller() = default;
    virtual void InstallBindings(platform::di::Container& container) = 0;
};

}  // namespace brevok::Bonuses
