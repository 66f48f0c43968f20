/*
 * Builds tweens that read and write one property of a UI component. A public function picks the
 * property and passes a pair of lambdas, one reading it and one writing it, to Property, which
 * wraps them so that both reach the component through a Ref and then creates the tween on the
 * given manager. No state is kept here; the caller may chain more settings on the returned Tween.
 */
#include "platform/ui/UiTweens.h"

#include <algorithm>
#include <cmath>

#include <glm/vec4.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform::UiTween {
namespace {

// A tween of one property of a component that may be destroyed before it ends.
template <class Target, class Value, class Get, class Set>
Tween Property(TweenManager& tweens, Target& target, const Value& to, float duration, Get get, Set set) {
    // Both lambdas copy this Ref instead of holding the reference, since the manager can call them
    // after the component is gone.
    Ref<Target> ref(target);
    auto getter = [ref, get]() -> Value {
        Target* alive = ref.Get();
        // With the target gone there is nothing to read, so a value-initialized one stands in; the
        // setter then drops whatever is computed from it.
        return alive != nullptr ? get(*alive) : Value{};
    };
    auto setter = [ref, set](const Value& value) {
        if (Target* alive = ref.Get()) {
            set(*alive, value);
        }
    };
    // The address serves as the tag for killing by target; the lambdas do not go through it.
    return tweens.To(getter, setter, to, duration).SetTarget(&target);
}

}  // namespace

Tween Fade(TweenManager& tweens, CanvasGroup& group, float to, float duration) {
    return Property(
        tweens, group, to, duration, [](CanvasGroup& g) { return g.Alpha(); },
        [](CanvasGroup& g, float v) { g.SetAlpha(v); });
}

Tween Fade(TweenManager& tweens, Graphic& graphic, float to, float duration) {
    return Property(
        tweens, graphic, to, duration, [](Graphic& g) { return g.Alpha(); },
        [](Graphic& g, float v) { g.SetAlpha(v); });
}

// The colour is tweened as a four-component vector, so alpha moves together with the other
// channels.
Tween ColorTo(TweenManager& tweens, Graphic& graphic, Color to, float duration) {
    return Property(
        tweens, graphic, to.ToVector(), duration, [](Graphic& g) { return g.GetColor().ToVector(); },
        [](Graphic& g, const glm::vec4& v) { g.SetColor(Color::FromVector(v)); });
}

Tween Fill(TweenManager& tweens, Image& image, float to, float duration) {
    return Property(
        tweens, image, to, duration, [](Image& i) { return i.FillAmount(); },
        [](Image& i, float v) { i.SetFillAmount(v); });
}

Tween AnchorPos(TweenManager& tweens, RectTransform& rect, glm::vec2 to, float duration) {
    return Property(
        tweens, rect, to, duration, [](RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, const glm::vec2& v) { r.SetAnchoredPosition(v); });
}

Tween SizeDelta(TweenManager& tweens, RectTransform& rect, glm::vec2 to, float duration) {
    return Property(
        tweens, rect, to, duration, [](RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, const glm::vec2& v) { r.SetSizeDelta(v); });
}

Tween Scale(TweenManager& tweens, Transform& transform, glm::vec2 to, float duration) {
    return Property(
        tweens, transform, to, duration, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, const glm::vec2& v) { t.SetLocalScale(v); });
}

// The angle is tweened as a plain number, with no shortest way round: from 350 to 10 it runs down
// through 180.
Tween Rotate(TweenManager& tweens, Transform& transform, float toDegrees, float duration) {
    return Property(
        tweens, transform, toDegrees, duration, [](Transform& t) { return t.LocalRotation(); },
        [](Transform& t, float v) { t.SetLocalRotation(v); });
}

}  // namespace platform::UiTween
