// The battle loop on top of the battle services and the campaign's level services: the objectives
// (as the given feature installer binds them; skirmish with no visual data by default), the
// completion check, the game start, the mode scenes and the gameplay controller. Needs the
// real level controller, so it runs after the campaign installer. The reinforcement offer, the
// region race and the menu navigation are bound by whoever provides them (the composition root).
#pragma once

#include "battle/objectives/CombatObjectivesFeatureInstaller.h"
#include "platform/di/DiFwd.h"

namespace brevok::Gameplays {

class BattleLoopInstaller final {
public:
    BattleLoopInstaller() = default;
    explicit BattleLoopInstaller(CombatObjectivesFeatureInstaller objectives)
        : _objectives(std::move(objectives)) {}

    void InstallBindings(platform::di::Container& container) const;

private:
    CombatObjectivesFeatureInstaller _objectives;
};

}  // namespace brevok::Gameplays
