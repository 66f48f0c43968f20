// Where a tutorial button's highlight goes: the areas that get holes in the back fade (and their
// shape), the area the frame and finger cover, and the point and side the finger comes from. A
// value record stored on each tutorial button; its references point at nodes of the button's own
// template and go stale with them. Data rules: AnimationRectTransform is set whenever a step gives
// animation ids, HoleRectTransforms whenever the shape is not NONE.
#pragma once

#include <vector>

#include "platform/scene/Ref.h"
#include "platform/ui/UiFwd.h"

namespace Dravik::Tutorials {

enum class ETutorialHoleShapeId { NONE = 0, RECTANGLE = 1, CIRCLE = 2 };

// The finger art is drawn as UP_LEFT; the other sides mirror it.
enum class ETutorialFingerPosition { NONE = 0, UP_LEFT = 10, UP_RIGHT = 11, DOWN_RIGHT = 20, DOWN_LEFT = 21 };

struct HighlightData {
    std::vector<platform::Ref<platform::RectTransform>> _holeRectTransforms;
    ETutorialHoleShapeId _holeShapeId = ETutorialHoleShapeId::NONE;
    platform::Ref<platform::RectTransform> _borderRectTransform;
    platform::Ref<platform::RectTransform> _fingerPoint;
    ETutorialFingerPosition _fingerPosition = ETutorialFingerPosition::NONE;

    [[nodiscard]] const std::vector<platform::Ref<platform::RectTransform>>& HoleRectTransforms() const {
        return _holeRectTransforms;
    }
    [[nodiscard]] ETutorialHoleShapeId HoleShapeId() const { return _holeShapeId; }
    // Null when unset or gone.
    [[nodiscard]] platform::RectTransform* AnimationRectTransform() const {
        return _borderRectTransform.Get();
    }
    [[nodiscard]] platform::RectTransform* FingerPoint() const { return _fingerPoint.Get(); }
    [[nodiscard]] ETutorialFingerPosition FingerPosition() const { return _fingerPosition; }
};

}  // namespace Dravik::Tutorials
