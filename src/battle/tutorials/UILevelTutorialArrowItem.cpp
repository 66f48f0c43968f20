/*
 * Places, turns and sizes one arrow through its RectTransform, which Awake looks up and the other
 * methods reach through a Ref. Callers give screen points and lengths; SetArrow converts the
 * length to canvas units, and both it and RotateArrowItem leave position and angle to Place.
 */
#include "battle/tutorials/UILevelTutorialArrowItem.h"

#include "battle/tutorials/LevelTutorialHandTimeline.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace brevok::Gameplays {

void UILevelTutorialArrowItem::Register(platform::ComponentRegistry& registry) {
    registry.Register<UILevelTutorialArrowItem>("UILevelTutorialArrowItem");
}

void UILevelTutorialArrowItem::Awake() {
    _rectTransform =
        platform::Ref<platform::RectTransform>(GetGameObject().GetComponent<platform::RectTransform>());
}

void UILevelTutorialArrowItem::ResetArrowItemSizeDelta() {
    // Before Awake, or without a RectTransform, the Ref gives null and sizing is skipped.
    if (platform::RectTransform* rect = _rectTransform.Get()) {
        rect->SetSizeDelta({0.0f, rect->SizeDelta().y});
    }
}

float UILevelTutorialArrowItem::GetArrowRotation(glm::vec2 source, glm::vec2 target) {
    return LevelTutorialHandTimeline::ArrowRotation(source, target);
}

void UILevelTutorialArrowItem::RotateArrowItem(glm::vec2 source, glm::vec2 target) {
    Place(source, GetArrowRotation(source, target));
}

void UILevelTutorialArrowItem::SetArrow(glm::vec2 source, float rotationDegrees, float screenLength) {
    Place(source, rotationDegrees);
    if (platform::RectTransform* rect = _rectTransform.Get()) {
        // The width is in canvas units, which the canvas scales to the screen.
        const platform::Canvas* canvas = rect->GetCanvas();
        // A screen length of 300 at scale factor 1.5 becomes a width of 200. Without a canvas, or
        // with a factor of 0 or less, 1 is used, which also avoids dividing by zero.
        const float scale = canvas != nullptr && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
        rect->SetSizeDelta({screenLength / scale, rect->SizeDelta().y});
    }
}

void UILevelTutorialArrowItem::Place(glm::vec2 source, float rotationDegrees) {
    if (platform::RectTransform* rect = _rectTransform.Get()) {
        rect->SetPosition(source);
    }
    // The rotation goes through the object's transform, so it is applied even when there is no
    // rect to position.
    GetGameObject().GetTransform().SetLocalRotation(rotationDegrees);
}

}  // namespace brevok::Gameplays
