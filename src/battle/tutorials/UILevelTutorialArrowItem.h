// One arrow of the tutorial hand: a bar whose tail (the pivot) sits on a source building's screen
// point and whose width is its length, turned towards where the hand goes. The hand widget moves
// it; it only knows how to place, turn and size itself on its own rect. Main thread only.
#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class RectTransform;
}  // namespace platform

namespace brevok::Gameplays {

class UILevelTutorialArrowItem final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Width 0, height kept: the arrow has no length until the hand moves on.
    void ResetArrowItemSizeDelta();
    // The signed angle in degrees from the rightward axis to (target - source); 0 when they meet.
    [[nodiscard]] static float GetArrowRotation(glm::vec2 source, glm::vec2 target);
    // Puts the tail at source and turns the arrow towards target; the width stays.
    void RotateArrowItem(glm::vec2 source, glm::vec2 target);
    // Puts the tail at source, turned by rotationDegrees, screenLength pixels long on the screen.
    void SetArrow(glm::vec2 source, float rotationDegrees, float screenLength);

protected:
    void Awake() override;

private:
    void Place(glm::vec2 source, float rotationDegrees);

    platform::Ref<platform::RectTransform> _rectTransform;
};

}  // namespace brevok::Gameplays
