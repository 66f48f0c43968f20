// A battle with real fighters on buildings made in code, some of them turrets, with only the
// turret mechanic installed. Nothing moves by itself: tests place fighters, call the service's tick
// and advance the turrets' tweens by hand (scaled and real time apart), so every timing is exact.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"
#include "battle/buildings/Building.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/fighters/EFighterFXEffect.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterEvents.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/step/IBattleRulesTickable.h"
#include "battle/support/BattleTestContext.h"
#include "battle/support/FighterBattle.h"
#include "battle/support/RecordingAudio.h"
#include "battle_rules/mechanics/BattleMechanicsAssetInstaller.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle_rules/mechanics/turret/TurretBuildingView.h"
#include "battle_rules/mechanics/turret/TurretBuildingsMechanicModuleInstaller.h"
#include "battle_rules/mechanics/turret/TurretBuildingsService.h"
#include "platform/di/Container.h"
#include "platform/tween/TweenManager.h"
#include "services/audio/AudioWrapper.h"

namespace turret_testing {

using brevok::Gameplays::BattleMechanics::TurretBuildingConfig;

// Timings of whole sixteenths of a second, so a frame of 1/16 s lands on each phase's end exactly:
// 4 frames of delay, 4 of turning, the ray reaches its target 4 frames after it starts, 16 of reload.
inline TurretBuildingConfig TestTurret() {
    TurretBuildingConfig config;
    config.Id = "test_turret";
    config.WorkForNeutrals = false;
    config.WorkWhenPopulationIsZero = true;
    config.StartRotationDelay = 0.25f;
    config.RotationDuration = 0.25f;
    config.ShootingRayDuration = 0.5f;
    config.ShotOffset = 0.5f;
    config.EndShootingDelay = 1.0f;
    config.Zone = {2.0f, false, 1.0f};
    config.ShootingSoundKey = "turret_shot";
    config.BaseShootingScale = {1.5f, 1.5f, 1.0f};
    config.BaseShootingScaleAnimationCurve = platform::Curve(
        {platform::Keyframe{0.0f, 0.0f}, platform::Keyframe{0.5f, 1.0f}, platform::Keyframe{1.0f, 0.0f}});
    config.RayColorAnimationCurve =
        platform::Curve({platform::Keyframe{0.0f, 0.0f}, platform::Keyframe{1.0f, 1.0f}});
    return config;
}

inline constexpr float Frame = 1.0f / 16.0f;

struct TurretSite {
    app::PlayerType Owner = app::PlayerType::Player;
    glm::vec2 Position{0.0f, 0.0f};
    bool IsTurret = true;
    int Population = 10;
};

struct Kill {
    const brevok::Gameplays::Fighter* Fighter = nullptr;
    app::PlayerType Killer = app::PlayerType::Neutral;
    bool operator==(const Kill&) const = default;
};

class TurretBattle {
public:
    explicit TurretBattle(TurretBuildingConfig config = TestTurret())
        : Context(battle_testing::FighterConfig(), 7, true), Tweens(Context.Test().Stepper().Loop()) {
        using namespace brevok::Gameplays::BattleMechanics;
        platform::di::Container& container = Context.Container();
        container.BindInstance(Tweens);
        MechanicConfigsLibrary configs;
        configs.Turrets.push_back(std::move(config));
        BattleMechanicsAssetInstaller(BattleMechanicsConfig(), std::move(configs),
                                      {std::make_shared<TurretBuildingsMechanicModuleInstaller>()})
            .InstallBindings(container);
        Context.Start();
        Audio.Initialize();
        Context.Resolve<brevok::Gameplays::FighterEvents>().FighterKilled.Subscribe(
            [this](brevok::Gameplays::Fighter& fighter, app::PlayerType killer) {
                Kills.push_back({&fighter, killer});
            });
    }
    ~TurretBattle() {
        Context.LevelController.Unload();
        Audio.Dispose();
    }
    TurretBattle(const TurretBattle&) = delete;
    TurretBattle& operator=(const TurretBattle&) = delete;

    // Loads one stage of the sites and starts the battle.
    void Play(const std::vector<TurretSite>& sites) {
        using namespace brevok::Gameplays;
        LevelTemplate level;
        level.Name = "turrets";
        LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
        for (const TurretSite& site : sites) {
            LevelTemplate::BuildingEntry& entry = stage.Buildings.emplace_back();
            entry.Settings.Name = "b" + std::to_string(stage.Buildings.size());
            entry.Settings.Position = site.Position;
            entry.Settings.StartOwner = site.Owner;
            entry.Settings.PopulationStats.IsOverride = true;
            entry.Settings.PopulationStats.Override = {0.0f, site.Population, 100};
            if (site.IsTurret) {
                entry.Settings.Mechanics.Turret = MechanicCarrierSettings{"test_turret", entry.Settings.Name};
            }
        }
        std::vector<app::PlayerType> owners;
        for (const TurretSite& site : sites) {
            owners.push_back(site.Owner);
        }
        battle_testing::PlayLevel(Context, Level, level, owners);
    }

    // A fighter standing at position (it never moves: the battle is not stepped).
    brevok::Gameplays::Fighter& Spawn(app::PlayerType owner, glm::vec2 position) {
        const glm::vec2 path[] = {position, position + glm::vec2{0.0f, 1.0f}};
        return *Spawner().Spawn(owner, position, 0.0f, nullptr, nullptr, path, 1).TheFighter;
    }

    brevok::Gameplays::Building& At(int index) {
        return *Level->CurrentBuildings()[static_cast<std::size_t>(index)];
    }
    brevok::Gameplays::FightersSpawner& Spawner() {
        return Context.Resolve<brevok::Gameplays::FightersSpawner>();
    }
    // The service as the battle step sees it: among the rules it ticks.
    brevok::Gameplays::BattleMechanics::TurretBuildingsService& Service() {
        for (brevok::Gameplays::IBattleRulesTickable* rule :
             Context.Container().ResolveAll<brevok::Gameplays::IBattleRulesTickable>()) {
            if (auto* service =
                    dynamic_cast<brevok::Gameplays::BattleMechanics::TurretBuildingsService*>(rule)) {
                return *service;
            }
        }
        throw std::logic_error("the turret service is not among the battle step's rules");
    }
    brevok::Gameplays::BattleMechanics::TurretBuildingView& View(int index) {
        return *Context.Resolve<brevok::Gameplays::BattleMechanics::BattleMechanicViews>()
                    .Find<brevok::Gameplays::BattleMechanics::TurretBuildingView>(At(index), true);
    }

    // frames of 1/16 s of game time at the time scale (0 stops the scaled clock), real time going on.
    void Advance(int frames, float timeScale = 1.0f) {
        for (int i = 0; i < frames; ++i) {
            Tweens.Update(Frame * timeScale, Frame);
        }
    }
    // One tick of the turrets, then frames of tweens.
    void TickAndAdvance(int frames) {
        Service().Tick();
        Advance(frames);
    }

    // The fighters' bursts of an effect waiting to be handed to the views.
    [[nodiscard]] int Bursts(brevok::Gameplays::EFighterFXEffect effect) {
        int count = 0;
        for (const brevok::Gameplays::BattleStepEvent& event :
             Context.Resolve<brevok::Gameplays::BattleStepEvents>().Pending()) {
            count += event.Kind == brevok::Gameplays::EBattleStepEvent::FighterBurst &&
                     event.Effect == static_cast<int>(effect);
        }
        return count;
    }

    battle_testing::BattleTestContext Context;
    platform::TweenManager Tweens;
    battle_testing::RecordingAudio AudioBackend;
    Dravik::Audio::AudioWrapper Audio{AudioBackend};
    std::unique_ptr<brevok::Gameplays::LevelInfo> Level;
    std::vector<Kill> Kills;
};

}  // namespace turret_testing
