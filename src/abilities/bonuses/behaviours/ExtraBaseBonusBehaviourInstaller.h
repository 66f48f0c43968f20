// Binds the extra base and its reinforcement orders to IBonus and its hooks.
#pragma once

#include "abilities/bonuses/behaviours/BaseBonusBehaviourInstaller.h"

namespace brevok::Bonuses {

class ExtraBaseBonusBehaviourInstaller final : public BaseBonusBehaviourInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Bonuses
