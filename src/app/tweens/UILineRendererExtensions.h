// Edits of a UI line's points, and a move of its last point over time.
//
// A line without points has no last point: the last-point calls leave it as it is. Main thread
// only.
#pragma once

#include <span>

#include <glm/vec2.hpp>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Clock.h"
#include "platform/ui/UiFwd.h"

namespace app {

class UILineRendererExtensions {
public:
    // Replaces the points.
    static void SetPointsAndRefresh(platform::UiLineRenderer& line, std::span<const glm::vec2> points);
    // Appends one point.
    static void AddPointAndRefresh(platform::UiLineRenderer& line, glm::vec2 point);
    // Appends the points in order.
    static void AddPointsAndRefresh(platform::UiLineRenderer& line, std::span<const glm::vec2> points);
    // Replaces the last point.
    static void SetLastPointAndRefresh(platform::UiLineRenderer& line, glm::vec2 point);

    // Moves the last point from where it is to to over duration seconds of the clock's scaled
    // time: each frame it sets the point at elapsed / duration of the way (0 in the first), then
    // waits a frame; once duration has passed the point is set to to. Duration 0 sets to at
    // once, in the calling frame. A cancel seen before a step stops there without the final
    // step and ends normally; a cancel while waiting for the frame ends the task canceled. The
    // line is held weakly: once it is destroyed the task ends.
    static platform::Task<void> MoveLastPointToTarget(const platform::Clock& clock,
                                                      platform::UiLineRenderer& line, glm::vec2 to,
                                                      float duration, platform::CancellationToken token = {});
};

}  // namespace app
