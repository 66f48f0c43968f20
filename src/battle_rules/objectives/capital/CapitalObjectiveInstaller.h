// Binds the capital objective: its config, its runtime (eagerly, to itself and its interfaces, the
// battle step's rules tick among them), its rule and the bots' interest modifier.
#pragma once

#include "battle/objectives/BaseCombatObjectiveInstaller.h"
#include "battle_rules/objectives/capital/CapitalObjectiveConfig.h"

namespace brevok::Gameplays::CombatObjectives {

class CapitalObjectiveInstaller final : public BaseCombatObjectiveInstaller {
public:
    explicit CapitalObjectiveInstaller(CapitalObjectiveConfig config = {}) : _config(config) {}

    void InstallBindings(platform::di::Container& container) const override;
    [[nodiscard]] const CapitalObjectiveConfig& Config() const { return _config; }

private:
    CapitalObjectiveConfig _config;
};

}  // namespace brevok::Gameplays::CombatObjectives
