// The bomb over a building: pops in, counts the seconds to its explosion on its label (shaking at
// each new second, then swinging without end just before it goes off), and on impact grows and
// fades while its particles burst; ImpactFinished comes when the last particle is gone. A scene
// component of a pooled template ("BombsWarningView"), drawn by itself on the battle's effects
// layer while its object is active. Tweens run in scaled time and are killed by every stop, so a
// view returned to the pool holds none. Main thread only.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/render/Color.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Tween.h"

namespace platform {
class DrawQueue;
class FrameLoop;
class TweenManager;
class UiSystem;
}  // namespace platform

namespace platform::di {
class ComponentInjectors;
}

namespace app {
class ParticleSystemEventsHandler;
}

namespace brevok::Gameplays {
class Building;
}

namespace brevok::Gameplays::BattleModifiers {

class BombsWarningView final : public platform::Component {
public:
    // Makes it available to templates as "BombsWarningView" with Construct injection.
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    BombsWarningView();
    ~BombsWarningView() override;

    // draw, layers and ui may be null (nothing is drawn; the bomb is a plain circle without ui).
    void Construct(platform::TweenManager& tweens, platform::FrameLoop& loop, platform::DrawQueue* draw,
                   platform::SortingLayers* layers, platform::UiSystem* ui);

    // Stands over the building at its world scale times the view's multiplier.
    void Attach(const Building& building);
    // Shows the bomb counting down durationSeconds (at least 0.01).
    void PlayWarning(float durationSeconds);
    // The explosion: the bomb grows and fades, the particles burst.
    void PlayImpact();
    // Hides and deactivates the view; the particles keep what they show.
    void StopWarning();
    // StopWarning with the particles cleared.
    void StopAll();

    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    [[nodiscard]] bool IsPreExplosionShakePlaying() const { return _isPreExplosionShakePlaying; }
    [[nodiscard]] bool IsContainerShown() const { return _isContainerShown; }
    // The number on the label; INT_MIN before any is shown.
    [[nodiscard]] int LastCountdownSeconds() const { return _lastCountdownSeconds; }
    // How many countdown shakes have started since the last warning began.
    [[nodiscard]] int CountdownShakesPlayed() const { return _countdownShakesPlayed; }
    [[nodiscard]] int ImpactParticleCount() const { return _impactParticles->ParticleCount(); }

    platform::Event<BombsWarningView&> ImpactFinished;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    [[nodiscard]] platform::Transform& Container() const;
    void KillTweens();
    void ResetVisuals();
    void ClearParticles();
    void UpdateCountdown(bool allowShake);
    void PlayCountdownShake();
    void EnsurePreExplosionShake();
    void PlaySpawnPop();
    void PlayImpactAnimation();
    void SetContainerScale(float multiplier);
    void Draw();

    platform::TweenManager* _tweens = nullptr;
    platform::FrameLoop* _loop = nullptr;
    platform::DrawQueue* _draw = nullptr;
    platform::UiSystem* _ui = nullptr;
    platform::SortingLayerId _layer = 0;

    // Authored in the template.
    float _scaleMultiplier = 1.0f;
    platform::GameObject* _containerObject = nullptr;
    std::string _bombSprite;
    float _bombSize = 1.2f;
    platform::Color _bombColor{40, 40, 48, 255};
    float _countdownSize = 0.6f;
    platform::Color _countdownColor{255, 255, 255, 255};
    int _impactParticleCount = 24;
    platform::Color _impactColor{255, 170, 60, 255};
    float _spawnPopDurationSeconds = 0.25f;
    float _spawnPopStartScaleMultiplier = 0.2f;
    float _spawnPopEndScaleMultiplier = 1.0f;
    float _spawnPopOvershoot = 1.7f;
    float _countdownShakeDurationSeconds = 0.3f;
    float _countdownShakeRotationDegrees = 15.0f;
    int _countdownShakeVibrato = 10;
    float _countdownShakeElasticity = 1.0f;
    float _preExplosionShakeStartBeforeExplosionSeconds = 0.6f;
    float _preExplosionShakeRotationDegrees = 12.0f;
    float _preExplosionShakeHalfPeriodSeconds = 0.06f;
    float _impactDurationSeconds = 0.3f;
    float _impactTargetScaleMultiplier = 1.8f;

    // Captured when the component wakes.
    glm::vec2 _containerDefaultScale{1.0f};
    std::uint8_t _bombDefaultAlpha = 255;
    float _countdownDefaultAlpha = 1.0f;

    std::unique_ptr<platform::ParticleEmitter> _impactParticles;
    app::ParticleSystemEventsHandler* _impactParticlesEventsHandler = nullptr;
    platform::Sprite _sprite;
    bool _spriteLooked = false;

    float _bombAlpha = 1.0f;
    float _countdownAlpha = 1.0f;
    float _durationSeconds = 0.0f;
    float _elapsedSeconds = 0.0f;
    bool _isPlaying = false;
    bool _isPreExplosionShakePlaying = false;
    bool _isContainerShown = false;
    bool _impactFinishedPending = false;
    int _lastCountdownSeconds = INT_MIN;
    int _countdownShakesPlayed = 0;
    std::array<char, 12> _countdownText{};
    std::size_t _countdownTextLength = 0;
    platform::Tween _spawnTween;
    platform::Tween _countdownShakeTween;
    platform::Tween _preExplosionShakeTween;
    platform::Tween _impactTween;
};

}  // namespace brevok::Gameplays::BattleModifiers
