// Binds the production speed bonus to IBonus and its hooks.
#pragma once

#include "abilities/bonuses/behaviours/BaseBonusBehaviourInstaller.h"

namespace brevok::Bonuses {

class ProduceSpeedBonusBehaviourInstaller final : public BaseBonusBehaviourInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Bonuses
