// The fighters' one-shot effects: a burst of particles in the owner's colour where a fighter hits,
// captures (occupies) or overflows a building, or explodes, played from the step events' burst
// records as they are handed out. Bursts come from a pool of emitters made when the battle starts,
// spawned at the fighter's place and scale as recorded, and go back to the pool when their last
// particle dies; they do not follow the fighter. Main thread only.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"
#include "battle/fighters/EFighterFXEffect.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class DrawQueue;
class ParticleEmitter;
struct DrawStyle;
}  // namespace platform

namespace brevok::Gameplays {

class BattleStepEvents;
class ISkinsManager;
struct BattleStepEvent;

// One effect's settings.
struct FighterFXEffectConfig {
    EFighterFXEffect Effect = EFighterFXEffect::NONE;
    bool PlayParticles = false;
    int Particles = 0;
    float Speed = 2.0f;
    float Lifetime = 0.4f;
    bool SetSkinColor = true;
};

// The effects' settings; every effect the battle asks for has one.
struct FightersFXEffectsConfigs {
    std::vector<FighterFXEffectConfig> Configs{
        {EFighterFXEffect::FLY, false, 0, 0.0f, 0.0f, true},
        {EFighterFXEffect::HIT, true, 6, 2.2f, 0.35f, true},
        {EFighterFXEffect::OCCUPY, true, 10, 1.6f, 0.5f, true},
        {EFighterFXEffect::OVERFLOW, true, 5, 1.2f, 0.4f, false},
        {EFighterFXEffect::EXPLOSION, true, 12, 3.0f, 0.5f, true},
    };
    [[nodiscard]] const FighterFXEffectConfig* GetConfig(EFighterFXEffect effect) const;
};

class FightersFXManager final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr int PoolSize = 96;

    using Inject = platform::di::Inject<FightersFXEffectsConfigs, ISkinsManager&, BattleStepEvents*>;
    // Without step events bursts play only when asked directly.
    FightersFXManager(FightersFXEffectsConfigs configs, ISkinsManager& skinsManager,
                      BattleStepEvents* stepEvents = nullptr);
    ~FightersFXManager() override;
    FightersFXManager(const FightersFXManager&) = delete;
    FightersFXManager& operator=(const FightersFXManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    // A burst of effect at position, scaled, in owner's colour. Throws std::invalid_argument (the
    // effect's member name) for an effect without a config; an exception in a hand-out is logged.
    void PlayEffect(EFighterFXEffect effect, app::PlayerType owner, glm::vec2 position, float scale);
    // Ages the bursts; finished ones return to the pool.
    void Update(float dt);
    void Submit(platform::DrawQueue& queue, const platform::DrawStyle& style) const;
    [[nodiscard]] int ActiveEffectsCount() const { return static_cast<int>(_active.size()); }

private:
    void Play(std::span<const BattleStepEvent> events);

    FightersFXEffectsConfigs _configs;
    ISkinsManager& _skinsManager;
    BattleStepEvents* _stepEvents = nullptr;
    platform::SubscriptionId _handedSubscription = 0;
    std::vector<std::unique_ptr<platform::ParticleEmitter>> _emitters;
    std::vector<platform::ParticleEmitter*> _free;
    std::vector<platform::ParticleEmitter*> _active;
};

}  // namespace brevok::Gameplays
