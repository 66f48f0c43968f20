// The orbital strike's marker over its target: while the warning plays the marker's scale and
// opacity follow two authored curves over the warning's normalised time; the strike hides it and
// bursts the impact particles, and ImpactFinished comes when the last particle is gone. A scene
// component of a pooled template ("OrbitalStrikeWarningView"), drawn by itself on the battle's
// effects layer while its object is active. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/render/Color.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {
class DrawQueue;
class FrameLoop;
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

class OrbitalStrikeWarningView final : public platform::Component {
public:
    // Makes it available to templates as "OrbitalStrikeWarningView" with Construct injection.
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    OrbitalStrikeWarningView();
    ~OrbitalStrikeWarningView() override;

    // draw, layers and ui may be null (nothing is drawn; the marker is a ring without ui).
    void Construct(platform::FrameLoop& loop, platform::DrawQueue* draw, platform::SortingLayers* layers,
                   platform::UiSystem* ui);

    // Stands over the building at its world scale times the view's multiplier.
    void Attach(const Building& building);
    // Shows the marker for durationSeconds of curves.
    void PlayWarning(float durationSeconds);
    // Hides the marker and bursts the particles.
    void PlayImpact();
    // Hides the marker and deactivates the view.
    void StopWarning();
    // StopWarning with the particles cleared.
    void StopAll();
    // Stops emitting; clear also removes the live particles.
    void StopParticles(bool clear);

    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    [[nodiscard]] bool IsContainerShown() const { return _isContainerShown; }
    [[nodiscard]] float MarkerScale() const { return _markerScale; }
    [[nodiscard]] float MarkerAlpha() const { return _markerAlpha; }
    [[nodiscard]] int ImpactParticleCount() const { return _impactParticles->ParticleCount(); }

    platform::Event<OrbitalStrikeWarningView&> ImpactFinished;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    [[nodiscard]] static float Evaluate(const std::vector<glm::vec2>& keys, float t, float fallback);
    void Draw();

    platform::FrameLoop* _loop = nullptr;
    platform::DrawQueue* _draw = nullptr;
    platform::UiSystem* _ui = nullptr;
    platform::SortingLayerId _layer = 0;

    // Authored in the template; the curves are (time, value) keys, piecewise linear.
    float _scaleMultiplier = 1.0f;
    std::string _targetSprite;
    float _targetSize = 2.2f;
    platform::Color _targetColor{230, 40, 40, 255};
    std::vector<glm::vec2> _targetScaleCurve;
    std::vector<glm::vec2> _targetFadeCurve;
    int _impactParticleCount = 32;
    platform::Color _impactColor{255, 120, 60, 255};

    std::unique_ptr<platform::ParticleEmitter> _impactParticles;
    app::ParticleSystemEventsHandler* _impactParticlesEventsHandler = nullptr;
    platform::Sprite _sprite;
    bool _spriteLooked = false;

    float _durationSeconds = 0.0f;
    float _elapsedSeconds = 0.0f;
    float _markerScale = 1.0f;
    float _markerAlpha = 1.0f;
    bool _isPlaying = false;
    bool _isContainerShown = false;
    bool _impactFinishedPending = false;
};

}  // namespace brevok::Gameplays::BattleModifiers
