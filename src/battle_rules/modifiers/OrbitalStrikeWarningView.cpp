/*
 * Shows two things at one spot: a marker whose scale and alpha follow curves during the warning,
 * and a particle burst for the impact. PlayWarning and PlayImpact choose between them, Update
 * advances both, and LateUpdate submits the result for drawing. The end of the burst only sets a
 * flag inside the emitter's update; Update then raises ImpactFinished, so a handler may stop and
 * clear the emitter. The object is active only while it has something to play.
 */
#include "battle_rules/modifiers/OrbitalStrikeWarningView.h"

#include <algorithm>
#include <cmath>

#include "app/components/ParticleSystemEventsHandler.h"
#include "battle/buildings/Building.h"
#include "battle_rules/modifiers/WarningImpactParticles.h"
#include "platform/core/Clock.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/DrawQueue.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/UiSystem.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

constexpr int MarkerOrder = 28;
constexpr int ParticlesOrder = 32;

platform::ParticleSettings ImpactSettings(int count, platform::Color color) {
    return ImpactBurstSettings(count, color, {{0.4f, 0.8f}, {0.3f, 0.6f}, {1.5f, 5.0f}, 0.2f});
}

}  // namespace

void OrbitalStrikeWarningView::Register(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors) {
    // Ties the names used in template data to the members, so changing a string here means
    // changing the templates too.
    injectors.Register<OrbitalStrikeWarningView>(registry, "OrbitalStrikeWarningView")
        .Field("_scaleMultiplier", &OrbitalStrikeWarningView::_scaleMultiplier)
        .Field("_targetSprite", &OrbitalStrikeWarningView::_targetSprite)
        .Field("_targetSize", &OrbitalStrikeWarningView::_targetSize)
        .Field("_targetColor", &OrbitalStrikeWarningView::_targetColor)
        .Field("_targetScaleCurve", &OrbitalStrikeWarningView::_targetScaleCurve)
        .Field("_targetFadeCurve", &OrbitalStrikeWarningView::_targetFadeCurve)
        .Field("_impactParticleCount", &OrbitalStrikeWarningView::_impactParticleCount)
        .Field("_impactColor", &OrbitalStrikeWarningView::_impactColor);
}

// The emitter must exist before Awake, but the registered fields are not filled in yet; Awake
// replaces these settings with the real count and colour.
OrbitalStrikeWarningView::OrbitalStrikeWarningView()
    : _impactParticles(std::make_unique<platform::ParticleEmitter>(ImpactSettings(32, {}))) {}

OrbitalStrikeWarningView::~OrbitalStrikeWarningView() = default;

void OrbitalStrikeWarningView::Construct(platform::FrameLoop& loop, platform::DrawQueue* draw,
                                         platform::SortingLayers* layers, platform::UiSystem* ui) {
    _loop = &loop;
    _draw = draw;
    _ui = ui;
    if (layers != nullptr) {
        _layer = layers->Define("BattleEffects");
    }
}

void OrbitalStrikeWarningView::Awake() {
    _impactParticles->Settings() = ImpactSettings(_impactParticleCount, _impactColor);
    _impactParticlesEventsHandler = &GetGameObject().AddComponent<app::ParticleSystemEventsHandler>();
    _impactParticlesEventsHandler->SetParticleSystem(*_impactParticles);
    // Raised inside the emitter's update: the view answers once that update is over.
    _impactParticlesEventsHandler->Stopped.Subscribe([this] { _impactFinishedPending = true; });
    // Starts hidden and idle, with no finish pending.
    StopWarning();
    StopParticles(true);
}

void OrbitalStrikeWarningView::OnDestroy() { _impactParticlesEventsHandler = nullptr; }

void OrbitalStrikeWarningView::Attach(const Building& building) {
    GetTransform().SetPosition(building.Position2D());
    // The marker and the burst position follow the building only when Attach is called, not from
    // frame to frame.
    const float scale = building.LossyScale() * _scaleMultiplier;
    GetTransform().SetLocalScale({scale, scale});
}

void OrbitalStrikeWarningView::PlayWarning(float durationSeconds) {
    _durationSeconds = durationSeconds;
    _elapsedSeconds = 0.0f;
    _markerScale = 1.0f;
    _isPlaying = true;
    GetGameObject().SetActive(true);
    // Cuts off an impact still playing from the last strike without raising ImpactFinished, so the
    // owner does not despawn the view it is reusing.
    StopParticles(true);
    _isContainerShown = true;
}

void OrbitalStrikeWarningView::Update() {
    const float dt = _loop != nullptr ? _loop->GetClock().DeltaTime() : 0.0f;
    _impactParticles->Update(dt);
    if (_impactFinishedPending) {
        // Lowered before the call because the handler may despawn this view. StopWarning has then
        // cleared _isPlaying, and the method returns below.
        _impactFinishedPending = false;
        ImpactFinished.Invoke(*this);
    }
    if (!_isPlaying) {
        return;
    }
    // Nothing here ends the warning: past the duration t exceeds 1 and the curves hold their last
    // value until StopWarning or PlayImpact is called.
    _elapsedSeconds += dt;
    // A warning of no length shows its curves' ends.
    const float t = _durationSeconds > 0.0f ? _elapsedSeconds / _durationSeconds : 1.0f;
    _markerScale = Evaluate(_targetScaleCurve, t, 1.0f);
    _markerAlpha = Evaluate(_targetFadeCurve, t, 1.0f);
}

// Linear interpolation between keys that must be sorted by x, held flat before the first and after
// the last. With keys (0, 1), (0.5, 2) and (1, 1), t = 0.25 falls in the first span and gives 1 +
// 1 * 0.25 / 0.5 = 1.5. No keys give the fallback.
float OrbitalStrikeWarningView::Evaluate(const std::vector<glm::vec2>& keys, float t, float fallback) {
    if (keys.empty()) {
        return fallback;
    }
    if (t <= keys.front().x) {
        return keys.front().y;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].x) {
            const glm::vec2 a = keys[i - 1];
            const glm::vec2 b = keys[i];
            const float span = b.x - a.x;
            return span > 0.0f ? a.y + (b.y - a.y) * (t - a.x) / span : b.y;
        }
    }
    return keys.back().y;
}

void OrbitalStrikeWarningView::StopWarning() {
    _isPlaying = false;
    _isContainerShown = false;
    GetGameObject().SetActive(false);
}

void OrbitalStrikeWarningView::PlayImpact() {
    _isPlaying = false;
    // Needed because StopWarning, which the service calls just before the hit, has deactivated the
    // object.
    GetGameObject().SetActive(true);
    _isContainerShown = false;
    StopParticles(true);
    // Copied once, so Attach must come before PlayImpact for the burst to appear at the target.
    _impactParticles->SetPosition(GetTransform().Position());
    _impactParticles->Play();
}

void OrbitalStrikeWarningView::StopAll() {
    StopWarning();
    StopParticles(true);
}

void OrbitalStrikeWarningView::StopParticles(bool clear) {
    if (!clear) {
        _impactParticles->Stop();
        return;
    }
    _impactParticles->Clear();
    // A clearing stop ends the effect here and now: no late ImpactFinished from the old one.
    _impactParticles->Update(0.0f);
    // Must come after the update above, which can raise Stopped and set the flag again.
    _impactFinishedPending = false;
}

void OrbitalStrikeWarningView::LateUpdate() { Draw(); }

void OrbitalStrikeWarningView::Draw() {
    if (_draw == nullptr) {
        return;
    }
    platform::DrawStyle style;
    style.layer = _layer;
    style.order = ParticlesOrder;
    // Submitted before the marker test, since the impact plays while the marker is hidden.
    _impactParticles->Submit(*_draw, style);
    if (!_isContainerShown) {
        return;
    }
    if (!_spriteLooked) {
        // Set before the lookup, so a sprite that is not found is not searched for every frame;
        // the ring is drawn instead.
        _spriteLooked = true;
        if (_ui != nullptr && !_targetSprite.empty()) {
            _ui->Sprites().TryFind(_targetSprite, _sprite);
        }
    }
    const glm::vec2 center = GetTransform().Position();
    // The marker's height: a target size of 2, a world scale of 1.5 and a curve value of 1 give 3,
    // and a sprite with aspect 2 is then drawn 6 wide.
    const float size = _targetSize * GetTransform().LossyScale().y * _markerScale;
    style.order = MarkerOrder;
    style.color = _targetColor;
    // The clamp keeps the product within a byte when the curve leaves 0 to 1: an alpha of 200 at
    // 0.5 gives 100, while an unclamped 1.5 would give 300.
    style.color.a = static_cast<std::uint8_t>(
        std::lround(static_cast<float>(_targetColor.a) * std::clamp(_markerAlpha, 0.0f, 1.0f)));
    if (_sprite.IsValid()) {
        _draw->DrawSprite(_sprite, center, {size * _sprite.Aspect(), size}, 0.0f, style);
    } else {
        _draw->DrawRing(center, size * 0.45f, size * 0.06f, style);
    }
}

}  // namespace brevok::Gameplays::BattleModifiers
