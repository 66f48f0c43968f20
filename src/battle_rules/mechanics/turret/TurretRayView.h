// The turret's ray: a beam from the shoot point toward the target that grows until it reaches the
// target (then the shot lands) while its colour fades in from clear to the source colour, and is
// hidden when its stretch of the caller's sequence ends. The ray's object is shown only while a ray
// is under way. Main thread only.
#pragma once

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "battle_rules/mechanics/common/MechanicConfigs.h"

namespace platform {
class Sequence;
class TweenManager;
}  // namespace platform

namespace brevok::Gameplays::BattleMechanics {

class TurretRayView final {
public:
    using Callback = std::function<void()>;

    // startLossyScaleX: the world x scale of the ray's object (a ray of local x scale s is s times
    // that long in world units); it must be above 0. The ray starts hidden.
    TurretRayView(platform::TweenManager& tweens, float startLossyScaleX);
    TurretRayView(const TurretRayView&) = delete;
    TurretRayView& operator=(const TurretRayView&) = delete;

    // Adds one ray from start to end to the sequence: the grow over ShootingRayDuration * ShotOffset
    // (onShot when it ends) joined with the fade over ShootingRayDuration, then a callback that hides
    // the ray and calls onCompleted when one is given. The sequence must still be open for building.
    void TweenShoot(platform::Sequence& sequence, glm::vec2 start, glm::vec2 end,
                    const TurretBuildingConfig& config, Callback onShot, Callback onCompleted);
    void HideRay() { _isShown = false; }

    // The colour the ray takes at its next shot (red, green, blue, alpha in 0..1).
    void SetSourceColor(glm::vec4 color) { _sourceColor = color; }

    [[nodiscard]] bool IsShown() const { return _isShown; }
    [[nodiscard]] glm::vec2 Position() const { return _position; }
    // Degrees about z, toward the ray's end.
    [[nodiscard]] float RotationZ() const { return _rotationZ; }
    [[nodiscard]] glm::vec3 LocalScale() const { return _localScale; }
    // World units from the start.
    [[nodiscard]] float Length() const { return _localScale.x * _startLossyScaleX; }
    [[nodiscard]] glm::vec4 Color() const { return _color; }

private:
    platform::TweenManager& _tweens;
    float _startLossyScaleX = 1.0f;
    glm::vec4 _sourceColor{1.0f};
    bool _isShown = false;
    glm::vec2 _position{0.0f};
    float _rotationZ = 0.0f;
    glm::vec3 _localScale{1.0f};
    glm::vec4 _color{1.0f};
};

}  // namespace brevok::Gameplays::BattleMechanics
