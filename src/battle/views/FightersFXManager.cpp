/*
 * Plays short particle bursts from a fixed set of emitters that _emitters owns. _free and _active
 * hold plain pointers into it, and between calls each emitter is in exactly one of them.
 * PlayEffect takes one from _free, sets it up and emits; Update ages the active ones and hands
 * back those without particles. Bursts come from step records once Initialize has subscribed, or
 * from direct PlayEffect calls.
 */
#include "battle/views/FightersFXManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/stats/ISkinsManager.h"
#include "battle/data/BattleStepEvents.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/ParticleEmitter.h"

namespace brevok::Gameplays {
namespace {

std::string MemberName(EFighterFXEffect effect) {
    switch (effect) {
        case EFighterFXEffect::NONE:
            return "NONE";
        case EFighterFXEffect::FLY:
            return "FLY";
        case EFighterFXEffect::HIT:
            return "HIT";
        case EFighterFXEffect::OCCUPY:
            return "OCCUPY";
        case EFighterFXEffect::OVERFLOW:
            return "OVERFLOW";
        case EFighterFXEffect::EXPLOSION:
            return "EXPLOSION";
    }
    // Reached for a value outside the enum, so a value of 42 still gives a usable message, "42".
    return std::to_string(static_cast<int>(effect));
}

}  // namespace

// The first match wins if an effect is listed twice. The pointer leads into Configs and holds only
// while that vector is unchanged.
const FighterFXEffectConfig* FightersFXEffectsConfigs::GetConfig(EFighterFXEffect effect) const {
    for (const FighterFXEffectConfig& config : Configs) {
        if (config.Effect == effect) {
            return &config;
        }
    }
    return nullptr;
}

FightersFXManager::FightersFXManager(FightersFXEffectsConfigs configs, ISkinsManager& skinsManager,
                                     BattleStepEvents* stepEvents)
    : _configs(std::move(configs)), _skinsManager(skinsManager), _stepEvents(stepEvents) {
    // All three lists get their full size at once. No emitter is added later, so playing and
    // recycling bursts never reallocates them.
    _emitters.reserve(PoolSize);
    _free.reserve(PoolSize);
    _active.reserve(PoolSize);
    for (int i = 0; i < PoolSize; ++i) {
        platform::ParticleSettings settings;
        settings.maxParticles = 16;
        settings.colorOverLife.keys = {{0.0f, platform::Colors::White},
                                       {1.0f, platform::Color{255, 255, 255, 0}}};
        settings.sizeOverLife.keys = {{0.0f, 1.0f}, {1.0f, 0.3f}};
        auto& emitter = _emitters.emplace_back(std::make_unique<platform::ParticleEmitter>(
            std::move(settings), 0x5eed + static_cast<std::uint64_t>(i)));
        emitter->Play();
        emitter->Stop();
        _free.push_back(emitter.get());
    }
}

// Defined here because the header only declares ParticleEmitter, and unique_ptr needs the full
// type to delete it. It does not unsubscribe; Dispose does that and has to come first.
FightersFXManager::~FightersFXManager() = default;

void FightersFXManager::Initialize() {
    if (_stepEvents) {
        _handedSubscription =
            _stepEvents->Handed.Subscribe([this](std::span<const BattleStepEvent> events) { Play(events); });
    }
}

void FightersFXManager::Dispose() {
    if (_stepEvents) {
        _stepEvents->Handed.Unsubscribe(_handedSubscription);
    }
    _handedSubscription = 0;
}

void FightersFXManager::Play(std::span<const BattleStepEvent> events) {
    for (const BattleStepEvent& event : events) {
        if (event.Kind == EBattleStepEvent::FighterBurst) {
            PlayEffect(static_cast<EFighterFXEffect>(event.Effect), event.Owner, event.Position, event.Scale);
        }
    }
}

void FightersFXManager::PlayEffect(EFighterFXEffect effect, app::PlayerType owner, glm::vec2 position,
                                   float scale) {
    const FighterFXEffectConfig* config = _configs.GetConfig(effect);
    if (!config) {
        // With the default configs NONE ends here, as it has no entry. FLY has one with particles
        // off, so it returns quietly below.
        throw std::invalid_argument(MemberName(effect));
    }
    if (!config->PlayParticles || config->Particles <= 0) {
        return;
    }
    if (_free.empty()) {
        // Too many at once: the oldest burst makes room.
        platform::ParticleEmitter* oldest = _active.front();
        _active.erase(_active.begin());
        oldest->Clear();
        _free.push_back(oldest);
    }
    platform::ParticleEmitter* emitter = _free.back();
    _free.pop_back();
    // Emitters are reused across effects, so every setting that depends on the effect, owner or
    // scale is written again before Emit.
    platform::ParticleSettings& settings = emitter->Settings();
    // The floor keeps tiny, zero or negative scales visible: a scale of 0 becomes 0.2 and gives a
    // start size of (0.024, 0.044).
    scale = std::max(0.2f, scale);
    settings.startColor = config->SetSkinColor
                              ? _skinsManager.GetColorDataByPlayer(owner).ColorPalette.Base.Color
                              : platform::Colors::White;
    settings.startSize = glm::vec2(0.12f, 0.22f) * scale;
    settings.startSpeed = glm::vec2(0.4f, 1.0f) * config->Speed * scale;
    // For HIT at scale 1 the start speed is (0.88, 2.2) and the lifetime (0.21, 0.35). Scale
    // changes size and speed but not lifetime.
    settings.lifetime = {config->Lifetime * 0.6f, config->Lifetime};
    emitter->SetPosition(position);
    emitter->Emit(config->Particles);
    _active.push_back(emitter);
}

void FightersFXManager::Update(float dt) {
    for (platform::ParticleEmitter* emitter : _active) {
        emitter->Update(dt);
    }
    // Emitters with particles left are gathered at the front. The rest must be copied to _free
    // before the erase, which drops their pointers from _active.
    auto finished = std::partition(_active.begin(), _active.end(), [](platform::ParticleEmitter* emitter) {
        return emitter->ParticleCount() > 0;
    });
    for (auto it = finished; it != _active.end(); ++it) {
        _free.push_back(*it);
    }
    _active.erase(finished, _active.end());
}

void FightersFXManager::Submit(platform::DrawQueue& queue, const platform::DrawStyle& style) const {
    for (const platform::ParticleEmitter* emitter : _active) {
        emitter->Submit(queue, style);
    }
}

}  // namespace brevok::Gameplays
