/*
 * Adds a step to the object's local rotation on each Update, scaled by the frame time so that the
 * speed does not depend on the frame rate. The clock comes from the UI system's loop; without a UI
 * system the object stays still.
 */
#include "menu/ui_kit/SimpleRotator.h"

#include "platform/core/Clock.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiSystem.h"

namespace brevok::UIKit {

void SimpleRotator::Register(platform::ComponentRegistry& registry) {
    registry.Register<SimpleRotator>("SimpleRotator")
        .Field("rotation", &SimpleRotator::_rotation)
        .Field("speed", &SimpleRotator::_speed)
        .Field("useUnscaledDeltaTime", &SimpleRotator::_useUnscaledDeltaTime);
}

void SimpleRotator::Update() {
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    if (ui == nullptr) {
        return;
    }
    const platform::Clock& clock = ui->Loop().GetClock();
    const float frameTime = _useUnscaledDeltaTime ? clock.UnscaledDeltaTime() : clock.DeltaTime();
    platform::Transform& transform = GetTransform();
    // With rotation 90, speed 1 and a frame of 0.02 s, the step is 1.8 degrees; a negative
    // rotation or speed turns the other way.
    transform.SetLocalRotation(transform.LocalRotation() + _rotation * frameTime * _speed);
}

}  // namespace brevok::UIKit
