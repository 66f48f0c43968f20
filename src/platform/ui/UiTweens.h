// Tween shortcuts for UI targets, on the tween module's getter/setter
// tweens: alpha of a canvas group or graphic, colour, fill amount, anchored
// position, size delta, scale and rotation.
//
// Each tween is tagged with its target (SetTarget), so
// manager.Kill(&target) stops them. A tween whose target is destroyed goes
// on without touching it until it ends. Alphas and fills are clamped to 0..1.
// Main thread only.
#pragma once

#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiFwd.h"

namespace platform {

class Transform;

namespace UiTween {

Tween Fade(TweenManager& tweens, CanvasGroup& group, float to, float duration);
Tween Fade(TweenManager& tweens, Graphic& graphic, float to, float duration);
Tween ColorTo(TweenManager& tweens, Graphic& graphic, Color to, float duration);
Tween Fill(TweenManager& tweens, Image& image, float to, float duration);
Tween AnchorPos(TweenManager& tweens, RectTransform& rect, glm::vec2 to, float duration);
Tween SizeDelta(TweenManager& tweens, RectTransform& rect, glm::vec2 to, float duration);
Tween Scale(TweenManager& tweens, Transform& transform, glm::vec2 to, float duration);
// Local rotation in degrees, counter-clockwise.
Tween Rotate(TweenManager& tweens, Transform& transform, float toDegrees, float duration);

}  // namespace UiTween

}  // namespace platform
