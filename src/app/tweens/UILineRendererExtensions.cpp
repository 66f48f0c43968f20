#include "app/tweens/UILineRendererExtensions.h"

#include <algorithm>

#include "platform/async/FrameAwaitables.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiLineRenderer.h"

namespace app {

void UILineRendererExtensions::SetPointsAndRefresh(platform::UiLineRenderer& line,
                                                   std::span<const glm::vec2> points) {
    line.Points().assign(points.begin(), points.end());
}

void UILineRendererExtensions::AddPointAndRefresh(platform::UiLineRenderer& line, glm::vec2 point) {
    line.Points().push_back(point);
}

void UILineRendererExtensions::AddPointsAndRefresh(platform::UiLineRenderer& line,
                                                   std::span<const glm::vec2> points) {
    line.Points().insert(line.Points().end(), points.begin(), points.end());
}

void UILineRendererExtensions::SetLastPointAndRefresh(platform::UiLineRenderer& line, glm::vec2 point) {
    if (!line.Points().empty()) {
        line.Points().back() = point;
    }
}

platform::Task<void> UILineRendererExtensions::MoveLastPointToTarget(const platform::Clock& clock,
                                                                     platform::UiLineRenderer& line,
                                                                     glm::vec2 to, float duration,
                                                                     platform::CancellationToken token) {
    if (line.Points().empty()) {
        co_return;
    }
    const platform::Ref<platform::UiLineRenderer> ref(line);
    const glm::vec2 from = line.Points().back();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        platform::UiLineRenderer* alive = ref.Get();
        if (token.IsCancellationRequested() || alive == nullptr) {
            co_return;
        }
        SetLastPointAndRefresh(*alive, from + (to - from) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        elapsed += clock.DeltaTime();
        co_await platform::NextFrame(token);
    }
    if (platform::UiLineRenderer* alive = ref.Get()) {
        SetLastPointAndRefresh(*alive, to);
    }
}

}  // namespace app
