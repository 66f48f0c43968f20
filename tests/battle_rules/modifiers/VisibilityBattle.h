// A battle with the real fighter services and the visibility modifiers (the modifier service over
// the default configs, fog of war's or stealth's replaced when a test gives one), on a row of
// buildings made in code. Fighters are placed where a test puts them and stay there unless frames run.
#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"
#include "battle/buildings/Building.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/GameplayStateController.h"
#include "battle/support/FighterBattle.h"
#include "battle_rules/modifiers/BattleModifierConfigs.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/modifiers/BattleModifiersGameplayModuleInstaller.h"
#include "platform/di/Container.h"

namespace modifiers_testing {

namespace Modifiers = brevok::Gameplays::BattleModifiers;

// The default configs with the given ones in place of their kinds' defaults.
inline Modifiers::BattleModifiersConfig ConfigWith(
    const std::vector<std::shared_ptr<const Modifiers::BaseBattleModifierConfig>>& replacements) {
    std::vector<std::shared_ptr<const Modifiers::BaseBattleModifierConfig>> modifiers;
    const Modifiers::BattleModifiersConfig defaults = Modifiers::BattleModifiersConfig::Defaults();
    for (const auto& config : defaults.Modifiers()) {
        std::shared_ptr<const Modifiers::BaseBattleModifierConfig> chosen = config;
        for (const auto& replacement : replacements) {
            if (replacement->ModifierType() == config->ModifierType()) {
                chosen = replacement;
            }
        }
        modifiers.push_back(chosen);
    }
    return Modifiers::BattleModifiersConfig(std::move(modifiers));
}

class VisibilityBattle {
public:
    explicit VisibilityBattle(
        Modifiers::BattleModifiersConfig config = Modifiers::BattleModifiersConfig::Defaults())
        : Battle(false, [&config](platform::di::Container& container) {
              container.Bind<Modifiers::BattleModifiersConfig>()
                  .FromFactory([config](platform::di::Container&) {
                      return std::make_unique<Modifiers::BattleModifiersConfig>(config);
                  })
                  .AsSingle();
              container.Bind<Modifiers::BattleModifierService>().AsSingle().NonLazy();
              Modifiers::InstallVisibilityModifiers(container);
          }) {}

    // The coming battles' kind.
    void SetModifier(Modifiers::EBattleModifierType type) {
        Resolve<Modifiers::BattleModifierService>().SetOverrideModifier(type);
    }

    // Plays the row (buildings spacing units apart) and starts the battle.
    brevok::Gameplays::LevelInfo& Play(const std::vector<battle_testing::SceneBuilding>& buildings,
                                       float spacing = 6.0f) {
        return Battle.Play(buildings, spacing);
    }
    // Loads the row (6 units apart) with no battle running yet: PreStart counts it down.
    brevok::Gameplays::LevelInfo& Load(const std::vector<battle_testing::SceneBuilding>& buildings) {
        using namespace brevok::Gameplays;
        Resolve<GameplayStateController>().StopGame(StopType::Leave);
        LevelTemplate level;
        level.Name = "visibility";
        LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
        std::vector<app::PlayerType> owners;
        for (const battle_testing::SceneBuilding& building : buildings) {
            battle_testing::AddRowBuilding(stage, building.Owner, building.Population, building.Limit);
            owners.push_back(building.Owner);
        }
        return battle_testing::PlayLevel(Battle.Context, Battle.Level, level, owners, 0, false);
    }
    // The countdown's end: the battle's pre-start.
    void PreStart() {
        Resolve<brevok::Gameplays::EventUIDispatcher>().RaiseStreamSignal(
            brevok::Gameplays::Signals::UI::CountdownFinished);
    }

    // A fighter of owner standing at position, flying to the target building (whose scale sizes it).
    brevok::Gameplays::Fighter& Spawn(app::PlayerType owner, glm::vec2 position, int source, int target,
                                      int amount = 1) {
        const glm::vec2 path[] = {position, position + glm::vec2{0.0f, 1000.0f}};
        brevok::Gameplays::Fighter& fighter =
            *Resolve<brevok::Gameplays::FightersSpawner>()
                 .Spawn(owner, position, 0.0f, &At(source), &At(target), path, amount)
                 .TheFighter;
        fighter.SetPositionAndRotation(position, 0.0f);
        return fighter;
    }

    brevok::Gameplays::Building& At(int index) { return Battle.At(index); }
    template <class T>
    T& Resolve() {
        return Battle.Context.Resolve<T>();
    }

    battle_testing::FighterBattle Battle;
};

}  // namespace modifiers_testing
