// Binds the gold rush: its config, the runtime (eagerly, to itself, the objective runtime and the
// battle step's rules), the rule and the bots' interest modifier.
#pragma once

#include "battle/objectives/BaseCombatObjectiveInstaller.h"
#include "battle_rules/objectives/gold_rush/GoldRushObjectiveConfig.h"

namespace brevok::Gameplays::CombatObjectives {

class GoldRushObjectiveInstaller final : public BaseCombatObjectiveInstaller {
public:
    explicit GoldRushObjectiveInstaller(GoldRushObjectiveConfig config) : _config(std::move(config)) {}

    void InstallBindings(platform::di::Container& container) const override;

private:
    GoldRushObjectiveConfig _config;
};

}  // namespace brevok::Gameplays::CombatObjectives
