/*
 * Runs one particle burst each time its pooled object is enabled. OnEnable only raises a start
 * flag; the next Update turns that flag into Play, which sizes the emitter from the transform,
 * then moves and advances the emitter, and LateUpdate submits the particles for drawing. The
 * emitter's Stopped event only sets another flag, which Update reads after the emitter's step to
 * raise Finished. OnDisable drops the flags and the particles, so the next use starts from
 * nothing.
 */
#include "battle_rules/objectives/battle_royale/BattleRoyaleDeadZoneEffectView.h"

#include <algorithm>

#include "battle/stats/ColorPalette.h"
#include "platform/core/Clock.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

// Over the buildings, beside the modifiers' warnings.
constexpr int ParticlesOrder = 20;

}  // namespace

void BattleRoyaleDeadZoneEffectView::Register(platform::ComponentRegistry& registry,
                                              platform::di::ComponentInjectors& injectors) {
    injectors.Register<BattleRoyaleDeadZoneEffectView>(registry, "BattleRoyaleDeadZoneEffectView")
        .Field("_setSkinColor", &BattleRoyaleDeadZoneEffectView::_setSkinColor)
        .Field("_color", &BattleRoyaleDeadZoneEffectView::_color)
        .Field("_particleCount", &BattleRoyaleDeadZoneEffectView::_particleCount)
        .Field("_lifetime", &BattleRoyaleDeadZoneEffectView::_lifetime)
        .Field("_speed", &BattleRoyaleDeadZoneEffectView::_speed)
        .Field("_particleSize", &BattleRoyaleDeadZoneEffectView::_particleSize);
}

BattleRoyaleDeadZoneEffectView::BattleRoyaleDeadZoneEffectView()
    : _particles(std::make_unique<platform::ParticleEmitter>(platform::ParticleSettings{})) {}

BattleRoyaleDeadZoneEffectView::~BattleRoyaleDeadZoneEffectView() = default;

void BattleRoyaleDeadZoneEffectView::Construct(platform::FrameLoop& loop, platform::DrawQueue* draw,
                                               platform::SortingLayers* layers) {
    _loop = &loop;
    _draw = draw;
    // Without layers the id keeps its initial 0.
    if (layers != nullptr) {
        _layer = layers->Define("BattleEffects");
    }
}

void BattleRoyaleDeadZoneEffectView::Awake() {
    _currentColor = _color;
    // Raised inside the emitter's update: the view answers once that update is over.
    _particles->Stopped.Subscribe([this] { _finishedPending = _isPlaying; });
}

void BattleRoyaleDeadZoneEffectView::Setup(const PlayerColorSkinModel& colorData) {
    // With skin colours off, the template colour that OnEnable has just applied stays in place.
    if (_setSkinColor) {
        SetSkinColor(colorData.ColorPalette.Base.Color);
    }
}

void BattleRoyaleDeadZoneEffectView::SetSkinColor(platform::Color color) {
    _currentColor = color;
    platform::ParticleSettings& settings = _particles->Settings();
    settings.startColor = color;
    // Both keys share the same red, green and blue and only alpha falls, so a particle fades
    // without changing hue: the default colour goes from (255, 80, 80, 255) to (255, 80, 80, 0).
    settings.colorOverLife.keys = {{0.0f, color}, {1.0f, platform::Color{color.r, color.g, color.b, 0}}};
}

int BattleRoyaleDeadZoneEffectView::ParticleCount() const {
    return _particles->ParticleCount();
}

void BattleRoyaleDeadZoneEffectView::OnEnable() {
    // Taken from the pool: back to the template's colour until Setup tints it; the burst starts at
    // the first update, once the spawner has placed and scaled the object.
    SetSkinColor(_color);
    _startPending = true;
}

void BattleRoyaleDeadZoneEffectView::Play() {
    // Spawned at the building's place and scale: the burst is sized when it starts.
    const float scale = std::max(GetTransform().LossyScale().x, 0.05f);
    // A template count of 0 or less becomes 1, so the burst is never empty.
    const int count = std::max(_particleCount, 1);
    platform::ParticleSettings& settings = _particles->Settings();
    settings.maxParticles = count;
    settings.bursts = {{0.0f, count}};
    settings.duration = 0.05f;
    // Each range runs from a share of the authored value up to the value itself. The default
    // lifetime of 0.6 gives 0.36 to 0.6 seconds; at scale 2 the default size of 0.25 gives 0.3 to
    // 0.5 and the default speed of 1.2 gives 1.2 to 2.4.
    settings.lifetime = {_lifetime * 0.6f, _lifetime};
    settings.startSize = glm::vec2(0.6f, 1.0f) * _particleSize * scale;
    settings.startSpeed = glm::vec2(0.5f, 1.0f) * _speed * scale;
    settings.spawnRadius = 0.3f * scale;
    settings.sizeOverLife.keys = {{0.0f, 1.0f}, {1.0f, 0.3f}};
    _particles->Clear();
    _particles->SetPosition(GetTransform().Position());
    _particles->Play();
    _isPlaying = true;
    // Reset after Clear and Play, so a Stopped raised by either is not taken for the end of this
    // burst.
    _finishedPending = false;
}

void BattleRoyaleDeadZoneEffectView::Update() {
    const float dt = _loop != nullptr ? _loop->GetClock().DeltaTime() : 0.0f;
    if (_startPending) {
        _startPending = false;
        Play();
    }
    _particles->SetPosition(GetTransform().Position());
    _particles->Update(dt);
    // Both flags are down before the event goes out, and nothing here touches the view after it,
    // so a listener may disable the object from inside Finished.
    if (_finishedPending) {
        _finishedPending = false;
        _isPlaying = false;
        Finished.Invoke(*this);
    }
}

void BattleRoyaleDeadZoneEffectView::LateUpdate() {
    if (_draw == nullptr) {
        return;
    }
    platform::DrawStyle style;
    style.layer = _layer;
    style.order = ParticlesOrder;
    _particles->Submit(*_draw, style);
}

// The flags go down before Clear: should clearing raise Stopped, the handler copies a false
// _isPlaying and no Finished follows. A burst cut short by disabling therefore ends silently.
void BattleRoyaleDeadZoneEffectView::OnDisable() {
    _startPending = false;
    _isPlaying = false;
    _finishedPending = false;
    _particles->Clear();
}

}  // namespace brevok::Gameplays::CombatObjectives
