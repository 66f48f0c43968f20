/*
 * Derives a position for each child of a container from the sibling order, then either places the
 * child at once or records a slide that Update plays. Each layout discards the recorded slides and
 * builds new ones, so the latest call decides the targets.
 */
#include "quests/library/panel/VerticalAlignWithAnimation.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/core/Clock.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Dravik::Quests {

void VerticalAlignWithAnimation::Register(platform::ComponentRegistry& registry,
                                          platform::di::ComponentInjectors& injectors) {
    injectors.Register<VerticalAlignWithAnimation>(registry, "VerticalAlignWithAnimation")
        .Field("contentContainer", &VerticalAlignWithAnimation::_contentContainer)
        .Field("paddingTop", &VerticalAlignWithAnimation::_paddingTop)
        .Field("spacing", &VerticalAlignWithAnimation::_spacing)
        .Field("animationDuration", &VerticalAlignWithAnimation::_animationDuration);
}

void VerticalAlignWithAnimation::Construct(platform::Clock& clock) {
    _clock = &clock;
}

platform::GameObject* VerticalAlignWithAnimation::ContentContainer() const {
    if (platform::GameObject* container = _contentContainer.Get()) {
        return container;
    }
    // Falling back to the own node means the result is never null, which the callers rely on when
    // they dereference it.
    return &GetGameObject();
}

void VerticalAlignWithAnimation::MoveElement(platform::GameObject& element, int index, bool force) {
    platform::GameObject* parent = ContentContainer();
    if (element.Parent() != parent) {
        element.SetParent(parent, false);
    }
    // The parent is set first because a sibling index counts among the children of the current
    // parent.
    element.SetSiblingIndex(index);
    Align(force);
}

void VerticalAlignWithAnimation::Align(bool force) {
    // Cleared before the empty check, so slides of an earlier layout also end when no children are
    // left.
    _animatePositionRoutines.clear();
    platform::GameObject* parent = ContentContainer();
    const int count = parent->ChildCount();
    if (count == 0) {
        return;
    }
    auto& parentRect = platform::RectTransform::Of(*parent);
    const float height = platform::RectTransform::Of(*parent->GetChild(0)).Size().y;
    // The final subtraction removes the gap after the last child: with padding 10, spacing 5 and
    // three children 100 high, the height is 10 + 105 x 3 - 5 = 320, and the centres below lie at
    // y 60, 165 and 270.
    parentRect.SetSizeWithCurrentAnchors(
        platform::RectAxis::Vertical,
        _paddingTop + (height + _spacing) * static_cast<float>(count) - _spacing);
    float y = _paddingTop + height / 2.0f;
    for (int i = 0; i < count; ++i) {
        auto& child = platform::RectTransform::Of(*parent->GetChild(i));
        const glm::vec2 size = child.Size();
        const glm::vec2 target{size.x / 2.0f, -y};
        if (force || _animationDuration <= 0.0f) {
            child.SetAnchoredPosition(target);
        } else {
            // The start position stays unset here; Update reads it on the slide's first run, so a
            // child caught in mid-slide continues from where it is.
            _animatePositionRoutines.push_back(
                Slide{platform::Ref<platform::RectTransform>(child), {}, target});
        }
        y += size.y + _spacing;
    }
}

void VerticalAlignWithAnimation::Update() {
    const float delta = _clock != nullptr ? _clock->DeltaTime() : 0.0f;
    for (Slide& slide : _animatePositionRoutines) {
        platform::RectTransform* element = slide.element.Get();
        if (element == nullptr) {
            // Marks the slide of a lost element as finished, so the erase pass below removes it.
            slide.elapsed = _animationDuration;
            continue;
        }
        if (!slide.started) {
            slide.started = true;
            slide.from = element->AnchoredPosition();
        }
        if (slide.elapsed >= _animationDuration) {
            element->SetAnchoredPosition(slide.to);
            continue;
        }
        const float t = std::clamp(slide.elapsed / _animationDuration, 0.0f, 1.0f);
        element->SetAnchoredPosition(glm::mix(slide.from, slide.to, t));
        // Time is added after placing, so the first run leaves the child at its start. With a
        // duration of 0.5 and frames of 0.25, the first run uses t = 0 and the second t = 0.5,
        // after which elapsed reaches 0.5 and the erase pass puts the child on its target in that
        // same run.
        slide.elapsed += delta;
    }
    std::erase_if(_animatePositionRoutines, [this](const Slide& slide) {
        if (slide.elapsed < _animationDuration) {
            return false;
        }
        if (platform::RectTransform* element = slide.element.Get()) {
            // The last interpolated step can fall short of the end, so the exact target is set
            // before the slide is dropped.
            element->SetAnchoredPosition(slide.to);
        }
        return true;
    });
}

}  // namespace Dravik::Quests
