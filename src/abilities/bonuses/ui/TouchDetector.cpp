/*
 * Update polls the finger list each frame, and TouchDetected stays silent until Construct has
 * supplied the input and SetIsActive(true) has been called.
 */
#include "abilities/bonuses/ui/TouchDetector.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::Bonuses::UI {

void TouchDetector::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    injectors.Register<TouchDetector>(registry, "TouchDetector");
}

void TouchDetector::Construct(platform::InputSystem& input) {
    _input = &input;
}

void TouchDetector::Update() {
    if (!_isActive || _input == nullptr) {
        return;
    }
    const auto fingers = _input->Fingers();
    if (fingers.empty()) {
        return;
    }
    const platform::Finger& first = fingers.front();
    // While the first listed finger is merely held, another finger going down raises nothing.
    if (first.wentDown && !first.isOverUI) {
        TouchDetected.Invoke();
    }
}

}  // namespace brevok::Bonuses::UI
