// Binds the movement speed bonus to IBonus and its hooks.
#pragma once

#include "abilities/bonuses/behaviours/BaseBonusBehaviourInstaller.h"

namespace brevok::Bonuses {

class MovementSpeedBonusBehaviourInstaller final : public BaseBonusBehaviourInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Bonuses
