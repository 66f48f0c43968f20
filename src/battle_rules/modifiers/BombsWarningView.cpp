/*
 * Shows one bomb over a building: a sprite or plain circle with a countdown number, then a fading
 * burst. Awake records the default scale and alphas that later resets return to. The owner then
 * calls Attach, PlayWarning and PlayImpact, waits for ImpactFinished and ends with StopAll, after
 * which the view can be used again. Update advances the particles and the countdown, tweens change
 * the container's transform and the two alpha fields, and LateUpdate draws from that state. Tweens
 * share the same scale and rotation, so they are killed before a new phase resets them.
 */
#include "battle_rules/modifiers/BombsWarningView.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/components/ParticleSystemEventsHandler.h"
#include "battle/buildings/Building.h"
#include "battle_rules/modifiers/WarningImpactParticles.h"
#include "platform/core/Clock.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/TextStyle.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/UiSystem.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

// Over the building views and the mechanics on the effects layer.
constexpr int BombOrder = 30;
constexpr int CountdownOrder = 31;
constexpr int ParticlesOrder = 32;

// Count and colour come from the caller; the other burst values are fixed here.
platform::ParticleSettings ImpactSettings(int count, platform::Color color) {
    return ImpactBurstSettings(count, color, {{0.35f, 0.6f}, {0.25f, 0.5f}, {2.0f, 4.5f}, 0.3f});
}

// The outline is a tenth of the text size, so size 40 gets 4 and the proportion holds on buildings
// of different scale.
platform::TextStyle CountdownStyle(float size) {
    platform::TextStyle style;
    style.size = size;
    style.bold = true;
    style.align = platform::TextAlign::Center;
    style.verticalAlign = platform::TextVerticalAlign::Middle;
    style.wrap = false;
    style.rich = false;
    style.outlineWidth = size * 0.1f;
    style.outlineColor = platform::Color{10, 10, 16, 220};
    return style;
}

// Multiplies the colour's own alpha instead of replacing it: 200 at 0.5 gives 100. The clamp keeps
// the result within a byte.
platform::Color WithAlpha(platform::Color color, float alpha) {
    color.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(color.a) * std::clamp(alpha, 0.0f, 1.0f)));
    return color;
}

}  // namespace

// The strings are the field keys and need not match the members: "_containerTransform" fills
// _containerObject. Renaming a member must leave its key alone.
void BombsWarningView::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    injectors.Register<BombsWarningView>(registry, "BombsWarningView")
        .Field("_scaleMultiplier", &BombsWarningView::_scaleMultiplier)
        .Field("_containerTransform", &BombsWarningView::_containerObject)
        .Field("_bombSprite", &BombsWarningView::_bombSprite)
        .Field("_bombSize", &BombsWarningView::_bombSize)
        .Field("_bombColor", &BombsWarningView::_bombColor)
        .Field("_countdownSize", &BombsWarningView::_countdownSize)
        .Field("_countdownColor", &BombsWarningView::_countdownColor)
        .Field("_impactParticleCount", &BombsWarningView::_impactParticleCount)
        .Field("_impactColor", &BombsWarningView::_impactColor)
        .Field("_spawnPopDurationSeconds", &BombsWarningView::_spawnPopDurationSeconds)
        .Field("_spawnPopStartScaleMultiplier", &BombsWarningView::_spawnPopStartScaleMultiplier)
        .Field("_spawnPopEndScaleMultiplier", &BombsWarningView::_spawnPopEndScaleMultiplier)
        .Field("_spawnPopOvershoot", &BombsWarningView::_spawnPopOvershoot)
        .Field("_countdownShakeDurationSeconds", &BombsWarningView::_countdownShakeDurationSeconds)
        .Field("_countdownShakeRotationDegrees", &BombsWarningView::_countdownShakeRotationDegrees)
        .Field("_countdownShakeVibrato", &BombsWarningView::_countdownShakeVibrato)
        .Field("_countdownShakeElasticity", &BombsWarningView::_countdownShakeElasticity)
        .Field("_preExplosionShakeStartBeforeExplosionSeconds",
               &BombsWarningView::_preExplosionShakeStartBeforeExplosionSeconds)
        .Field("_preExplosionShakeRotationDegrees", &BombsWarningView::_preExplosionShakeRotationDegrees)
        .Field("_preExplosionShakeHalfPeriodSeconds", &BombsWarningView::_preExplosionShakeHalfPeriodSeconds)
        .Field("_impactDurationSeconds", &BombsWarningView::_impactDurationSeconds)
        .Field("_impactTargetScaleMultiplier", &BombsWarningView::_impactTargetScaleMultiplier);
}

// The count and empty colour are placeholders until Awake puts in the configured ones.
BombsWarningView::BombsWarningView() : _impactParticles(std::make_unique<platform::ParticleEmitter>(ImpactSettings(24, {}))) {}

BombsWarningView::~BombsWarningView() = default;

// The pointer arguments may be null: no draw queue means nothing is drawn, no layers leaves _layer
// at its default, and no UI system means the circle stands in for the sprite.
void BombsWarningView::Construct(platform::TweenManager& tweens, platform::FrameLoop& loop, platform::DrawQueue* draw,
                                 platform::SortingLayers* layers, platform::UiSystem* ui) {
    _tweens = &tweens;
    _loop = &loop;
    _draw = draw;
    _ui = ui;
    if (layers != nullptr) {
        _layer = layers->Define("BattleEffects");
    }
}

void BombsWarningView::Awake() {
    _impactParticles->Settings() = ImpactSettings(_impactParticleCount, _impactColor);
    // Has to be read before anything animates the container, and before StopAll below, whose reset
    // writes this scale back.
    _containerDefaultScale = Container().LocalScale();
    _bombDefaultAlpha = _bombColor.a;
    // The two alphas are kept differently: the bomb's as a byte scaled by _bombAlpha from 1 to 0,
    // the label's as a fraction that is faded directly. With both colours at alpha 128, half a
    // fade gives about 64 either way.
    _countdownDefaultAlpha = static_cast<float>(_countdownColor.a) / 255.0f;
    _impactParticlesEventsHandler = &GetGameObject().AddComponent<app::ParticleSystemEventsHandler>();
    _impactParticlesEventsHandler->SetParticleSystem(*_impactParticles);
    // Raised inside the emitter's update: the view answers once that update is over.
    _impactParticlesEventsHandler->Stopped.Subscribe([this] { _impactFinishedPending = true; });
    // Leaves the object inactive until PlayWarning or PlayImpact wakes it.
    StopAll();
}

void BombsWarningView::OnDestroy() {
    // The handler is destroyed with the object; its subscriptions go with it.
    _impactParticlesEventsHandler = nullptr;
}

// Without a separate container object, the animations act on the view's own transform.
platform::Transform& BombsWarningView::Container() const {
    return _containerObject != nullptr ? _containerObject->GetTransform() : GetTransform();
}

// Position and scale are taken once, so the view does not follow later changes of the building. A
// building scale of 1.5 with a multiplier of 2 gives 3; this goes on the root, and a separate
// container animates its own scale beneath it.
void BombsWarningView::Attach(const Building& building) {
    GetTransform().SetPosition(building.Position2D());
    const float scale = building.LossyScale() * _scaleMultiplier;
    GetTransform().SetLocalScale({scale, scale});
}

// Resets all state of the previous use, since the same view may be played again. ResetVisuals has
// to come before PlaySpawnPop, or it would overwrite the pop's starting scale.
void BombsWarningView::PlayWarning(float durationSeconds) {
    KillTweens();
    _elapsedSeconds = 0.0f;
    _isPlaying = true;
    _isPreExplosionShakePlaying = false;
    // INT_MIN means no number has been shown yet, so the first one appears without a shake.
    _lastCountdownSeconds = INT_MIN;
    _countdownShakesPlayed = 0;
    _durationSeconds = std::max(durationSeconds, 0.01f);
    GetGameObject().SetActive(true);
    _isContainerShown = true;
    ClearParticles();
    ResetVisuals();
    PlaySpawnPop();
    // Writes the first number at once, so the label is not left with the text of an earlier use.
    UpdateCountdown(false);
}

void BombsWarningView::Update() {
    const float dt = _loop != nullptr ? _loop->GetClock().DeltaTime() : 0.0f;
    // Runs before the _isPlaying check because the burst plays while the countdown is already off.
    _impactParticles->Update(dt);
    if (_impactFinishedPending) {
        // Cleared before the call, as a listener may stop this view and hand it back to its pool.
        // StopAll leaves _isPlaying false, so Update then returns just below.
        _impactFinishedPending = false;
        ImpactFinished.Invoke(*this);
    }
    if (!_isPlaying) {
        return;
    }
    _elapsedSeconds += dt;
    const float remaining = std::max(_durationSeconds - _elapsedSeconds, 0.0f);
    bool allowShake = true;
    // With a 3 s warning and a lead of 1 s, the continuous shake begins once 2 s have passed. From
    // then on the per-second shake is held back, as both write the container's rotation. A lead of
    // 0 turns this phase off.
    if (_preExplosionShakeStartBeforeExplosionSeconds > 0.0f && remaining <= _preExplosionShakeStartBeforeExplosionSeconds) {
        EnsurePreExplosionShake();
        allowShake = false;
    }
    UpdateCountdown(allowShake);
}

void BombsWarningView::UpdateCountdown(bool allowShake) {
    // Rounding up shows 3 while 2.4 s remain and 0 only when the time is out. A 3 s warning
    // therefore shows 3, shakes on the change to 2 and to 1 if the final shake has not begun, and
    // does not shake on 0.
    const int value = static_cast<int>(std::ceil(std::max(_durationSeconds - _elapsedSeconds, 0.0f)));
    if (value == _lastCountdownSeconds) {
        return;
    }
    const bool shownBefore = _lastCountdownSeconds != INT_MIN;
    _lastCountdownSeconds = value;
    // to_chars adds no terminator, so the length is kept beside the buffer. A failed conversion
    // gives length 0, and Draw then leaves the label out.
    const auto [end, error] = std::to_chars(_countdownText.data(), _countdownText.data() + _countdownText.size(), value);
    _countdownTextLength = error == std::errc{} ? static_cast<std::size_t>(end - _countdownText.data()) : 0;
    if (shownBefore && allowShake && value > 0) {
        PlayCountdownShake();
    }
}

void BombsWarningView::PlayCountdownShake() {
    if (_countdownShakeDurationSeconds <= 0.0f || _countdownShakeRotationDegrees <= 0.0f || _tweens == nullptr) {
        return;
    }
    _countdownShakeTween.Kill();
    // A punch cut short leaves the container tilted; without this the next one would start from
    // that tilt.
    Container().SetLocalRotation(0.0f);
    ++_countdownShakesPlayed;
    platform::Transform* container = &Container();
    _countdownShakeTween = _tweens->Punch([container] { return container->LocalRotation(); },
                                          [container](float degrees) { container->SetLocalRotation(degrees); },
                                          _countdownShakeRotationDegrees, _countdownShakeDurationSeconds,
                                          {_countdownShakeVibrato, _countdownShakeElasticity});
}

// Called on each frame of the final phase; the flag lets the tween start once per warning.
void BombsWarningView::EnsurePreExplosionShake() {
    if (_isPreExplosionShakePlaying || _preExplosionShakeRotationDegrees <= 0.0f ||
        _preExplosionShakeHalfPeriodSeconds <= 0.0f || _tweens == nullptr) {
        return;
    }
    _isPreExplosionShakePlaying = true;
    _countdownShakeTween.Kill();
    _countdownShakeTween = {};
    platform::Transform* container = &Container();
    container->SetLocalRotation(0.0f);
    // Swings from minus to plus the angle and back without end, until KillTweens. With 8 degrees
    // and a half period of 0.05 s, it goes from -8 to 8 in 0.05 s and is back at 0.1 s.
    _preExplosionShakeTween = _tweens->To([container] { return container->LocalRotation(); },
                                          [container](float degrees) { container->SetLocalRotation(degrees); },
                                          _preExplosionShakeRotationDegrees, _preExplosionShakeHalfPeriodSeconds)
                                  .From(-_preExplosionShakeRotationDegrees)
                                  .SetEase(platform::Ease::Linear)
                                  .SetLoops(-1, platform::LoopType::Yoyo);
}

// Scales from the recorded default, not the current value, so calls do not add up: a default of
// 0.5 with multiplier 1.2 gives 0.6 however often it is set.
void BombsWarningView::SetContainerScale(float multiplier) { Container().SetLocalScale(_containerDefaultScale * multiplier); }

void BombsWarningView::PlaySpawnPop() {
    // Set before the tween is made, because the tween reads its start from the container.
    SetContainerScale(_spawnPopStartScaleMultiplier);
    if (_spawnPopDurationSeconds <= 0.0f || _tweens == nullptr) {
        SetContainerScale(_spawnPopEndScaleMultiplier);
        return;
    }
    platform::Transform* container = &Container();
    _spawnTween = _tweens->To([container] { return container->LocalScale(); },
                              [container](glm::vec2 scale) { container->SetLocalScale(scale); },
                              _containerDefaultScale * _spawnPopEndScaleMultiplier, _spawnPopDurationSeconds)
                      .SetEase(platform::Ease::OutBack, _spawnPopOvershoot);
}

// Ends the countdown but keeps its text, so the last number fades out along with the bomb.
void BombsWarningView::PlayImpact() {
    _isPlaying = false;
    _isPreExplosionShakePlaying = false;
    _lastCountdownSeconds = INT_MIN;
    KillTweens();
    ResetVisuals();
    GetGameObject().SetActive(true);
    _isContainerShown = true;
    ClearParticles();
    // The emitter has no link to the transform, so the burst's place is copied in before it plays.
    _impactParticles->SetPosition(GetTransform().Position());
    _impactParticles->Play();
    PlayImpactAnimation();
}

// Animates just the bomb and label. ImpactFinished comes from the particles stopping, not from
// this tween, so a listener that calls StopAll on it cuts a longer fade short.
void BombsWarningView::PlayImpactAnimation() {
    if (_impactDurationSeconds <= 0.0f || _tweens == nullptr) {
        SetContainerScale(_impactTargetScaleMultiplier);
        _bombAlpha = 0.0f;
        _countdownAlpha = 0.0f;
        _isContainerShown = false;
        return;
    }
    // One progress drives the three parallel changes, all on the same ease.
    const float target = _impactTargetScaleMultiplier;
    _impactTween = _tweens->To([] { return 0.0f; },
                               [this, target](float t) {
                                   // t runs from 0 to 1: with a target of 1.5, t = 0.5 gives scale
                                   // 1.25 and half the starting alphas.
                                   SetContainerScale(1.0f + (target - 1.0f) * t);
                                   _bombAlpha = 1.0f - t;
                                   _countdownAlpha = _countdownDefaultAlpha * (1.0f - t);
                               },
                               1.0f, _impactDurationSeconds)
                       .SetEase(platform::Ease::OutQuad)
                       .OnComplete([this] { _isContainerShown = false; });
}

// Unlike StopAll, leaves the emitter and a pending finish as they are.
void BombsWarningView::StopWarning() {
    _isPlaying = false;
    _isPreExplosionShakePlaying = false;
    _lastCountdownSeconds = INT_MIN;
    KillTweens();
    ResetVisuals();
    _isContainerShown = false;
    GetGameObject().SetActive(false);
}

// Tweens are killed before the visuals are reset, so none can write over the defaults afterwards.
void BombsWarningView::StopAll() {
    _isPlaying = false;
    _isPreExplosionShakePlaying = false;
    _lastCountdownSeconds = INT_MIN;
    KillTweens();
    ClearParticles();
    ResetVisuals();
    _isContainerShown = false;
    GetGameObject().SetActive(false);
}

void BombsWarningView::ClearParticles() {
    _impactParticles->Clear();
    // A clearing stop ends the effect here and now: no late ImpactFinished from the old one.
    _impactParticles->Update(0.0f);
    // Cleared last, since the zero-length update above may itself set the flag.
    _impactFinishedPending = false;
}

void BombsWarningView::KillTweens() {
    for (platform::Tween* tween : {&_spawnTween, &_countdownShakeTween, &_preExplosionShakeTween, &_impactTween}) {
        // The handle is emptied as well, so it no longer refers to the killed tween.
        tween->Kill();
        *tween = {};
    }
}

// Expects the tweens to be dead already; a live one would move the container again on its next
// step.
void BombsWarningView::ResetVisuals() {
    Container().SetLocalScale(_containerDefaultScale);
    Container().SetLocalRotation(0.0f);
    _bombAlpha = 1.0f;
    _countdownAlpha = _countdownDefaultAlpha;
}

void BombsWarningView::LateUpdate() { Draw(); }

void BombsWarningView::Draw() {
    if (_draw == nullptr) {
        return;
    }
    platform::DrawStyle style;
    style.layer = _layer;
    style.order = ParticlesOrder;
    // Submitted before the visibility check because the burst may outlast the bomb's fade.
    _impactParticles->Submit(*_draw, style);
    if (!_isContainerShown) {
        return;
    }
    const platform::Transform& container = Container();
    const glm::vec2 center = container.Position();
    const glm::vec2 scale = container.LossyScale();
    // Height alone sets the size, so a container scaled unevenly does not distort the bomb.
    const float size = _bombSize * scale.y;
    style.order = BombOrder;
    platform::Color bomb = _bombColor;
    bomb.a = _bombDefaultAlpha;
    style.color = WithAlpha(bomb, _bombAlpha);
    // Looked up once, on the first draw, and a miss is remembered too, so a missing sprite costs
    // no search per frame.
    if (!_spriteLooked) {
        _spriteLooked = true;
        if (_ui != nullptr && !_bombSprite.empty()) {
            _ui->Sprites().TryFind(_bombSprite, _sprite);
        }
    }
    if (_sprite.IsValid()) {
        // The width follows the sprite's proportions: size 2 with aspect 0.8 draws 1.6 by 2.
        _draw->DrawSprite(_sprite, center, {size * _sprite.Aspect(), size}, container.Rotation(), style);
    } else {
        // Radius 0.45 of the size makes the circle nine tenths as wide as the bomb is tall.
        _draw->DrawCircle(center, size * 0.45f, style);
    }
    if (_countdownTextLength > 0) {
        style.order = CountdownOrder;
        platform::Color label = _countdownColor;
        // Full alpha here because _countdownAlpha already contains the configured one; keeping
        // both would apply it twice.
        label.a = 255;
        style.color = WithAlpha(label, _countdownAlpha);
        // A square twice the text size, centred on the label, leaves room around the number; the
        // centred style keeps it in the middle as digits change.
        const float box = _countdownSize * scale.y * 2.0f;
        // The label sits on the bomb's body, a little below its centre (the fuse is on top).
        const glm::vec2 labelCenter = center + glm::vec2{0.0f, -size * 0.08f};
        _draw->DrawText(std::string_view(_countdownText.data(), _countdownTextLength),
                        platform::Rect{labelCenter - glm::vec2(box * 0.5f), glm::vec2(box)},
                        CountdownStyle(_countdownSize * scale.y), style);
    }
}

}  // namespace brevok::Gameplays::BattleModifiers
