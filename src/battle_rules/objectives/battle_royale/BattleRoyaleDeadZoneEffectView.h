// The burst on a building that loses population to the zone: particles flung out from the building
// in its owner's colour (or the template's colour when skin colours are off), sized by the object's
// world scale. It plays from the first update after its object is enabled and raises Finished once
// its last particle is gone. A scene component of a pooled template ("BattleRoyaleDeadZoneEffectView"), drawn
// by itself on the battle's effects layer. Main thread only.
#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/render/Color.h"
#include "platform/render/SortingLayers.h"
#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
class DrawQueue;
class FrameLoop;
class ParticleEmitter;
}  // namespace platform

namespace platform::di {
class ComponentInjectors;
}

namespace brevok::Gameplays {
struct PlayerColorSkinModel;
}

namespace brevok::Gameplays::CombatObjectives {

class BattleRoyaleDeadZoneEffectView final : public platform::Component {
public:
    // Makes it available to templates as "BattleRoyaleDeadZoneEffectView" with Construct injection.
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    BattleRoyaleDeadZoneEffectView();
    ~BattleRoyaleDeadZoneEffectView() override;

    // draw and layers may be null: nothing is drawn, the burst still runs its course.
    void Construct(platform::FrameLoop& loop, platform::DrawQueue* draw, platform::SortingLayers* layers);

    // Tints the burst with the owner's base colour when the template sets skin colours.
    void Setup(const PlayerColorSkinModel& colorData);
    void SetSkinColor(platform::Color color);

    [[nodiscard]] platform::Color CurrentColor() const { return _currentColor; }
    [[nodiscard]] int ParticleCount() const;

    platform::Event<BattleRoyaleDeadZoneEffectView&> Finished;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Play();

    platform::FrameLoop* _loop = nullptr;
    platform::DrawQueue* _draw = nullptr;
    platform::SortingLayerId _layer = 0;

    // Authored in the template.
    bool _setSkinColor = true;
    platform::Color _color{255, 80, 80, 255};
    int _particleCount = 10;
    float _lifetime = 0.6f;
    float _speed = 1.2f;
    float _particleSize = 0.25f;

    std::unique_ptr<platform::ParticleEmitter> _particles;
    platform::Color _currentColor{255, 255, 255, 255};
    bool _startPending = false;
    bool _isPlaying = false;
    bool _finishedPending = false;
};

}  // namespace brevok::Gameplays::CombatObjectives
