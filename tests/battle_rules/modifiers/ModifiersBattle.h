// A battle with the real fighter services, the battle modifier service over a config of every kind
// (the defaults unless a test swaps one) and the damage and stats modifiers, on a row of buildings
// made in code. Play runs a battle as the game does: the level loads, the countdown ends (the
// pre-start, where the modifiers decide), the stage starts and the battle starts.
#pragma once

#include <functional>

#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/types/PlayerType.h"
#include "battle/buildings/Building.h"
#include "battle/buildings/EBuildingEffectType.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/GameplayStateController.h"
#include "battle/support/FighterBattle.h"
#include "battle_rules/modifiers/BattleModifierConfigs.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/modifiers/BattleModifiersGameplayModuleInstaller.h"
#include "platform/di/Container.h"

namespace modifiers_testing {

namespace Modifiers = brevok::Gameplays::BattleModifiers;

// The defaults with each given config in place of its kind's.
inline Modifiers::BattleModifiersConfig ConfigWith(
    std::vector<std::shared_ptr<const Modifiers::BaseBattleModifierConfig>> replacements = {}) {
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

// A building of the row: a limit below 0 takes the owner's Limit stat.
struct Site {
    app::PlayerType Owner = app::PlayerType::Neutral;
    int Population = 10;
    int Limit = 100;
    float SpawnSpeed = 0.0f;
};

// Follows the battle's records of one building effect, handed out or still pending.
class EffectLooks {
public:
    EffectLooks(brevok::Gameplays::BattleStepEvents& events, brevok::Gameplays::EBuildingEffectType effect)
        : _events(events), _effect(static_cast<int>(effect)) {
        _subscription =
            _events.Handed.Subscribe([this](std::span<const brevok::Gameplays::BattleStepEvent> handed) {
                _records.insert(_records.end(), handed.begin(), handed.end());
            });
    }
    ~EffectLooks() { _events.Handed.Unsubscribe(_subscription); }
    EffectLooks(const EffectLooks&) = delete;
    EffectLooks& operator=(const EffectLooks&) = delete;

    // The lasting effect's last record for the building switched it on.
    [[nodiscard]] bool Shown(const brevok::Gameplays::Building& building) const {
        using brevok::Gameplays::EBattleStepEvent;
        bool shown = false;
        ForEach([&](const brevok::Gameplays::BattleStepEvent& event) {
            if (event.TheBuilding == &building && (event.Kind == EBattleStepEvent::BuildingEffectStarted ||
                                                   event.Kind == EBattleStepEvent::BuildingEffectStopped)) {
                shown = event.Kind == EBattleStepEvent::BuildingEffectStarted;
            }
        });
        return shown;
    }
    // Records that switched the lasting effect on or off for the building.
    [[nodiscard]] int Switches(const brevok::Gameplays::Building& building) const {
        return Count(building, true);
    }
    // Times the one-shot effect played on the building.
    [[nodiscard]] int Plays(const brevok::Gameplays::Building& building) const {
        return Count(building, false);
    }

private:
    template <class F>
    void ForEach(F&& visit) const {
        for (const auto& event : _records) {
            if (event.Effect == _effect) {
                visit(event);
            }
        }
        for (const auto& event : _events.Pending()) {
            if (event.Effect == _effect) {
                visit(event);
            }
        }
    }
    [[nodiscard]] int Count(const brevok::Gameplays::Building& building, bool lasting) const {
        using brevok::Gameplays::EBattleStepEvent;
        int count = 0;
        ForEach([&](const brevok::Gameplays::BattleStepEvent& event) {
            const bool isLasting = event.Kind == EBattleStepEvent::BuildingEffectStarted ||
                                   event.Kind == EBattleStepEvent::BuildingEffectStopped;
            const bool isOneShot = event.Kind == EBattleStepEvent::BuildingOneShotEffect;
            if (event.TheBuilding == &building && (lasting ? isLasting : isOneShot)) {
                ++count;
            }
        });
        return count;
    }

    brevok::Gameplays::BattleStepEvents& _events;
    int _effect;
    platform::SubscriptionId _subscription = 0;
    std::vector<brevok::Gameplays::BattleStepEvent> _records;
};

class ModifiersBattle {
public:
    // meta sets the sides' meta values before the stats first read them.
    explicit ModifiersBattle(Modifiers::BattleModifiersConfig config = ConfigWith(),
                             const std::function<void(battle_testing::FakeMetaController&)>& meta = {})
        : Battle(false, [this, config, &meta](platform::di::Container& container) {
              // Battle's context is built by now; only its start is still to come.
              if (meta) {
                  meta(Battle.Context.Meta);
              }
              container.Bind<Modifiers::BattleModifiersConfig>()
                  .FromFactory([config](platform::di::Container&) {
                      return std::make_unique<Modifiers::BattleModifiersConfig>(config);
                  })
                  .AsSingle();
              container.Bind<Modifiers::BattleModifierService>().AsSingle().NonLazy();
              Modifiers::InstallDamageAndStatsModifiers(container);
          }) {}

    // Stops a running battle, selects kind for the next and plays the row's battle on it.
    brevok::Gameplays::LevelInfo& Play(Modifiers::EBattleModifierType kind, const std::vector<Site>& sites) {
        using namespace brevok::Gameplays;
        Stop();
        Service().SetSelectedModifier(kind);
        LevelTemplate level;
        level.Name = "modifiers";
        LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
        std::vector<app::PlayerType> owners;
        for (const Site& site : sites) {
            LevelTemplate::BuildingEntry& entry =
                battle_testing::AddRowBuilding(stage, site.Owner, site.Population, site.Limit);
            entry.Settings.PopulationStats.Override.SpawnSpeed = site.SpawnSpeed;
            owners.push_back(site.Owner);
        }
        LevelInfo& info = battle_testing::PlayLevel(Battle.Context, Battle.Level, level, owners, 0, false);
        auto& ui = Resolve<EventUIDispatcher>();
        ui.RaiseStreamSignal(Signals::UI::CountdownFinished);
        info.StartCurrentStage();
        ui.RaiseStreamSignal(Signals::UI::Started);
        return info;
    }
    void Stop() {
        Resolve<brevok::Gameplays::GameplayStateController>().StopGame(brevok::Gameplays::StopType::Leave);
    }

    brevok::Gameplays::Building& At(int index) { return Battle.At(index); }
    // A fighter of owner sent from source (none: a drop) to target, standing at the target on a long
    // lane, so it arrives only when a test lands it.
    brevok::Gameplays::Fighter& Spawn(app::PlayerType owner, brevok::Gameplays::Building* source,
                                      brevok::Gameplays::Building& target, int amount) {
        const glm::vec2 at = target.Position2D();
        const glm::vec2 path[] = {at, at + glm::vec2{0.0f, 1000.0f}};
        return *Resolve<brevok::Gameplays::FightersSpawner>()
                    .Spawn(owner, at, 0.0f, source, &target, path, amount)
                    .TheFighter;
    }
    template <class T>
    T& Resolve() {
        return Battle.Context.Resolve<T>();
    }
    Modifiers::BattleModifierService& Service() { return Resolve<Modifiers::BattleModifierService>(); }

    battle_testing::FighterBattle Battle;
};

}  // namespace modifiers_testing
