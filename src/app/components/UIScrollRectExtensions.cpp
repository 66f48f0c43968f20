#include "app/components/UIScrollRectExtensions.h"

#include <algorithm>

#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace app {

float UIScrollRectExtensions::GetSnapToVerticalPositionToBringChildIntoView(float childY, float contentHeight,
                                                                            float viewportHeight) {
    float scrollable = contentHeight - viewportHeight;
    // Nothing to scroll, and the formula would divide by zero (or flip its sign).
    if (!(scrollable > 0.0f)) {
        return 1.0f;
    }
    return std::clamp(1.0f - ((-0.5f * viewportHeight) - childY) / scrollable, 0.0f, 1.0f);
}

platform::Routine UIScrollRectExtensions::ScrollToVerticalPositionAnimatedRoutine(
    const platform::Clock& clock, float start, float target, float duration,
    std::function<void(float position)> setPosition) {
    // With no duration there is nothing to animate, and a paused clock must not hold it forever.
    if (!(duration > 0.0f)) {
        setPosition(target);
        co_await platform::NextFrame();
        setPosition(target);
        co_return;
    }
    float t = 0.0f;
    while (t <= duration) {
        t += clock.DeltaTime();
        setPosition(start + (target - start) * std::clamp(t / duration, 0.0f, 1.0f));
        co_await platform::NextFrame();
    }
    setPosition(target);
}

float UIScrollRectExtensions::GetSnapToVerticalPositionToBringChildIntoView(
    const platform::ScrollView& scrollView, const platform::RectTransform& child) {
    const platform::RectTransform* content = scrollView.Content();
    if (content == nullptr) {
        return 1.0f;
    }
    const float childY = content->GetTransform().InverseTransformPoint(child.GetTransform().Position()).y;
    return GetSnapToVerticalPositionToBringChildIntoView(childY, content->Size().y,
                                                         scrollView.Viewport().Size().y);
}

void UIScrollRectExtensions::JumpToVerticalPositionInstant(platform::ScrollView& scrollView,
                                                           const platform::RectTransform& child) {
    ScrollToVerticalPosition(scrollView, GetSnapToVerticalPositionToBringChildIntoView(scrollView, child));
}

void UIScrollRectExtensions::ScrollToVerticalPosition(platform::ScrollView& scrollView, float position) {
    scrollView.SetNormalizedPosition({scrollView.NormalizedPosition().x, position});
}

platform::Routine UIScrollRectExtensions::ScrollToVerticalPositionAnimatedRoutine(
    const platform::Clock& clock, platform::ScrollView& scrollView, const platform::RectTransform& child,
    float duration) {
    const float start = scrollView.NormalizedPosition().y;
    const float target = GetSnapToVerticalPositionToBringChildIntoView(scrollView, child);
    return ScrollToVerticalPositionAnimatedRoutine(
        clock, start, target, duration,
        [view = platform::Ref<platform::ScrollView>(scrollView)](float position) {
            if (platform::ScrollView* alive = view.Get()) {
                ScrollToVerticalPosition(*alive, position);
            }
        });
}

platform::Routine UIScrollRectExtensions::RefreshLayoutRoutine(platform::LayoutGroup& layoutGroup) {
    const platform::Ref<platform::LayoutGroup> group(layoutGroup);
    co_await platform::WaitEndOfFrame();
    if (platform::LayoutGroup* alive = group.Get()) {
        (void)alive->GetLayoutSizes(platform::RectAxis::Horizontal);
        (void)alive->GetLayoutSizes(platform::RectAxis::Vertical);
        alive->SetLayoutHorizontal();
        alive->SetLayoutVertical();
    }
    co_await platform::NextFrame();
}

}  // namespace app
