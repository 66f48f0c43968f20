// Binds the battle royale objective: its config, the cooldown, shrink, dead-zone effect and
// out-of-zone damage processes, the runtime (eagerly, to itself and its interfaces), the zone's view
// controller (eagerly, to its hooks), the rule and the bots' interest modifier. Needs ISkinsManager,
// ObjectiveTimerService and the battle's services; the vibrations and the battle camera are used
// when bound.
#pragma once

#include "battle/objectives/BaseCombatObjectiveInstaller.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveConfig.h"

namespace brevok::Gameplays::CombatObjectives {

class BattleRoyaleObjectiveInstaller final : public BaseCombatObjectiveInstaller {
public:
    explicit BattleRoyaleObjectiveInstaller(BattleRoyaleObjectiveConfig config)
        : _config(std::move(config)) {}

    void InstallBindings(platform::di::Container& container) const override;

    [[nodiscard]] const BattleRoyaleObjectiveConfig& Config() const { return _config; }

private:
    BattleRoyaleObjectiveConfig _config;
};

}  // namespace brevok::Gameplays::CombatObjectives
