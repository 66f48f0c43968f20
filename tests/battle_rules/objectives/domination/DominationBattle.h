// A battle under the domination objective on a row of buildings made in code: the real objectives
// service (skirmish and domination installed) with domination set as the override, the config's
// values given by the test. Play starts the battle, which activates the objective.
#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/types/PlayerType.h"
#include "battle/buildings/Building.h"
#include "battle/objectives/CombatObjectives.h"
#include "battle/objectives/CombatObjectivesFeatureInstaller.h"
#include "battle/objectives/CombatObjectivesService.h"
#include "battle/objectives/SkirmishObjectiveInstaller.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle/support/FighterBattle.h"
#include "battle_rules/objectives/domination/DominationObjectiveConfig.h"
#include "battle_rules/objectives/domination/DominationObjectiveInstaller.h"
#include "battle_rules/objectives/domination/DominationObjectiveRuntime.h"
#include "bots/commands/IBotCommandInterestModifier.h"

namespace domination_testing {

namespace Objectives = brevok::Gameplays::CombatObjectives;

inline Objectives::DominationObjectiveConfig Config(float threshold, float holdTime = 10.0f,
                                                    float multiplier = 3.0f) {
    return Objectives::DominationObjectiveConfig::Load(
        {{"dominationThreshold", threshold}, {"holdTime", holdTime}, {"leaderTargetMultiplier", multiplier}},
        "test");
}

class DominationBattle {
public:
    explicit DominationBattle(const Objectives::DominationObjectiveConfig& config)
        : Battle(false, [config](platform::di::Container& container) {
              brevok::Gameplays::CombatObjectivesFeatureInstaller(
                  {std::make_shared<brevok::Gameplays::SkirmishObjectiveInstaller>(),
                   std::make_shared<Objectives::DominationObjectiveInstaller>(config)},
                  {})
                  .InstallBindings(container);
          }) {
        Resolve<brevok::Gameplays::CombatObjectiveRuntimeContext>().SetOverrideObjectiveType(
            brevok::Gameplays::ECombatObjectiveType::DOMINATION);
    }

    // Starts a battle on one building per owner, in order, each with 10 fighters.
    void Play(const std::vector<app::PlayerType>& owners) {
        std::vector<battle_testing::SceneBuilding> row;
        for (const app::PlayerType owner : owners) {
            row.push_back({owner, 10});
        }
        Battle.Play(row);
    }
    void Stop() {
        Resolve<brevok::Gameplays::GameplayStateController>().StopGame(brevok::Gameplays::StopType::Leave);
    }
    // Runs the battle for seconds of battle time.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        Battle.Context.Step(frames);
    }
    void Capture(int index, app::PlayerType owner) { Battle.At(index).ChangeOwnerByOccupy(owner); }

    [[nodiscard]] double Now() { return Resolve<brevok::Gameplays::BattleClock>().Time(); }
    Objectives::DominationObjectiveRuntime& Runtime() {
        return Resolve<Objectives::DominationObjectiveRuntime>();
    }
    [[nodiscard]] const Objectives::DominationObjectiveSnapshot& Snapshot() { return Runtime().Snapshot(); }
    brevok::Gameplays::CombatObjectiveResult Evaluate() {
        return Resolve<brevok::Gameplays::CombatObjectivesService>().Evaluate();
    }

    // The bots' view of the objective: the one interest modifier bound.
    brevok::Bots::IBotCommandInterestModifier& InterestModifier() {
        return *Battle.Context.Container().ResolveAll<brevok::Bots::IBotCommandInterestModifier>().at(0);
    }

    template <class T>
    T& Resolve() {
        return Battle.Context.Resolve<T>();
    }

    battle_testing::FighterBattle Battle;
};

}  // namespace domination_testing
