// A battle under the capital objective with the real fighter services, the shield mechanic, the
// battle modifier service and the objectives (skirmish, then capital) on a row of buildings made in
// code, 6 units apart. Each frame is one battle step, so "the next frame" is the next step.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/types/PlayerType.h"
#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/groups/FighterGroupsSystem.h"
#include "battle/objectives/CombatObjectives.h"
#include "battle/objectives/CombatObjectivesFeatureInstaller.h"
#include "battle/objectives/CombatObjectivesService.h"
#include "battle/objectives/SkirmishObjectiveInstaller.h"
#include "battle/occupation/BuildingOccupyService.h"
#include "battle/stacking/VisualStackingConfigWrapper.h"
#include "battle/waves/FightersBurstWaveCalculator.h"
#include "battle_rules/mechanics/shield/ShieldBattle.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/modifiers/ModifiersBattle.h"
#include "battle_rules/objectives/capital/CapitalObjectiveInstaller.h"
#include "battle_rules/objectives/capital/CapitalObjectiveRuntime.h"
#include "bots/commands/BotCommandInterestService.h"
#include "bots/state/BotStateUtility.h"
#include "platform/di/Container.h"

namespace capital_testing {

namespace Objectives = brevok::Gameplays::CombatObjectives;
namespace Modifiers = brevok::Gameplays::BattleModifiers;
using shield_testing::Site;

class CapitalBattle {
public:
    static constexpr double StepSeconds = 0.02;

    explicit CapitalBattle(Objectives::CapitalObjectiveConfig config = {})
        : Shields([config](platform::di::Container& container) {
              container.Bind<Modifiers::BattleModifiersConfig>()
                  .FromFactory([](platform::di::Container&) {
                      return std::make_unique<Modifiers::BattleModifiersConfig>(
                          modifiers_testing::ConfigWith());
                  })
                  .AsSingle();
              container.Bind<Modifiers::BattleModifierService>().AsSingle().NonLazy();
              brevok::Gameplays::CombatObjectivesFeatureInstaller(
                  {std::make_shared<brevok::Gameplays::SkirmishObjectiveInstaller>(),
                   std::make_shared<Objectives::CapitalObjectiveInstaller>(config)},
                  {})
                  .InstallBindings(container);
              container.Bind<brevok::Bots::BotCommandInterestService>().AsSingle();
              container.Bind<brevok::Bots::BotStateUtility>().AsSingle();
          }) {}

    // Stops a running battle and plays the sites under objective and modifier.
    brevok::Gameplays::LevelInfo& Play(
        const std::vector<Site>& sites,
        Modifiers::EBattleModifierType modifier = Modifiers::EBattleModifierType::NONE,
        brevok::Gameplays::ECombatObjectiveType objective =
            brevok::Gameplays::ECombatObjectiveType::CAPITAL) {
        // The override outlasts the stop that the play starts with.
        Resolve<brevok::Gameplays::CombatObjectiveRuntimeContext>().SetOverrideObjectiveType(objective);
        Resolve<Modifiers::BattleModifierService>().SetOverrideModifier(modifier);
        return Shields.Play(sites);
    }

    brevok::Gameplays::Building& At(int index) { return Shields.At(index); }
    // A fighter of owner standing at the target, sent from source.
    brevok::Gameplays::Fighter& Spawn(int source, int target, int amount, app::PlayerType owner) {
        return Shields.Spawn(source, target, amount, {}, owner);
    }
    // A fighter of owner lands on target with amount units.
    void Capture(int target, app::PlayerType owner, int amount = 100) {
        brevok::Gameplays::Fighter& fighter = Spawn(target, target, amount, owner);
        int overflow = 0;
        Resolve<brevok::Gameplays::BuildingOccupyService>().TryOccupy(At(target), fighter, overflow);
        Resolve<brevok::Gameplays::FightersSpawner>().DespawnFighter(fighter);
    }
    // Live fighters of owner.
    int FightersOf(app::PlayerType owner) {
        std::vector<brevok::Gameplays::Fighter*> fighters;
        Resolve<brevok::Gameplays::FightersSpawner>().GetActiveFighters(fighters);
        int count = 0;
        for (const brevok::Gameplays::Fighter* fighter : fighters) {
            count += fighter->Owner() == owner ? 1 : 0;
        }
        return count;
    }
    // Frames of one battle step each.
    void Step(int steps = 1) { Shields.Battle.Context.Step(steps, StepSeconds); }
    void StepSecondsOfTime(double seconds) {
        Shields.Battle.Context.Test().StepSeconds(seconds, StepSeconds);
    }
    void Stop() {
        Resolve<brevok::Gameplays::GameplayStateController>().StopGame(brevok::Gameplays::StopType::Leave);
    }

    template <class T>
    T& Resolve() {
        return Shields.Resolve<T>();
    }
    Objectives::CapitalObjectiveRuntime& Runtime() { return Resolve<Objectives::CapitalObjectiveRuntime>(); }

    shield_testing::ShieldBattle Shields;
};

}  // namespace capital_testing
