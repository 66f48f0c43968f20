/*
 * Turns the object each frame by its speed times the frame's delta time, so the rate doesn't
 * depend on the frame rate.
 */
#include "app/components/ConstantSpriteRotator.h"

#include "platform/scene/Scene.h"

namespace app {

void ConstantSpriteRotator::Register(platform::ComponentRegistry& registry) {
    registry.Register<ConstantSpriteRotator>("ConstantSpriteRotator")
        .Field("_speedDegPerSec", &ConstantSpriteRotator::_speedDegPerSec)
        .Field("_space", &ConstantSpriteRotator::_space);
}

void ConstantSpriteRotator::Update() {
    // At 90 degrees per second a 0.02 s frame adds 1.8 degrees; a negative speed turns the other
    // way.
    float degrees = _speedDegPerSec * GetScene().Manager().Loop().GetClock().DeltaTime();
    platform::Transform& transform = GetTransform();
    if (_space == Space::World) {
        transform.SetRotation(transform.Rotation() + degrees);
    } else {
        transform.SetLocalRotation(transform.LocalRotation() + degrees);
    }
}

}  // namespace app
