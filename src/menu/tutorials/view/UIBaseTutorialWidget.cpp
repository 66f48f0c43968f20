/*
 * Builds tweens that read and write the widget's own group and container. Getters and setters ask
 * for the part on each call instead of keeping its pointer, so a missing part reads as zero and
 * its writes are skipped.
 */
#include "menu/tutorials/view/UIBaseTutorialWidget.h"

#include <glm/vec2.hpp>

#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Dravik::Tutorials {

void UIBaseTutorialWidget::Activate(const HighlightData&) {
    StartAnimation();
}

// No tag or unscaled time is set here; both have to be put on the returned tween.
platform::Tween UIBaseTutorialWidget::FadeTo(float to, float duration) {
    return _tweens->To(
        [this] {
            platform::CanvasGroup* group = Group();
            return group != nullptr ? group->Alpha() : 0.0f;
        },
        [this](float alpha) {
            if (platform::CanvasGroup* group = Group()) {
                group->SetAlpha(alpha);
            }
        },
        to, duration);
}

// One side serves for width and height: from 200 by 80, SizeTo(120, ...) ends at 120 by 120.
platform::Tween UIBaseTutorialWidget::SizeTo(float side, float duration) {
    return _tweens->To(
        [this] {
            platform::RectTransform* container = Container();
            return container != nullptr ? container->SizeDelta() : glm::vec2(0.0f);
        },
        [this](glm::vec2 size) {
            if (platform::RectTransform* container = Container()) {
                container->SetSizeDelta(size);
            }
        },
        glm::vec2(side, side), duration);
}

// Degrees are tweened as a plain number, with no search for the shorter way round.
platform::Tween UIBaseTutorialWidget::RotateTo(float degrees, float duration) {
    return _tweens->To(
        [this] {
            platform::RectTransform* container = Container();
            return container != nullptr ? container->GetTransform().LocalRotation() : 0.0f;
        },
        [this](float rotation) {
            if (platform::RectTransform* container = Container()) {
                container->GetTransform().SetLocalRotation(rotation);
            }
        },
        degrees, duration);
}

}  // namespace Dravik::Tutorials
