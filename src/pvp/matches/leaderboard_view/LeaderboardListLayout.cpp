/*
 * Does the list's arithmetic without touching any scene object, converting between row indexes,
 * canvas units, scroll positions in rows and fractions of the viewport. ScrollPositionFor says
 * where to scroll for a row, RowPosition where a row then appears, and ClampPinned keeps that
 * result inside the edges.
 */
#include "pvp/matches/leaderboard_view/LeaderboardListLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace brevok::Pvp::Leaderboards::UI {

float LeaderboardListLayout::CellInterval() const {
    return viewport > 0.0f ? (cellSize + spacing) / viewport : 0.0f;
}

float LeaderboardListLayout::ScrollOffset() const {
    return viewport > 0.0f ? (startPadding + 0.5f * cellSize) / viewport : 0.0f;
}

float LeaderboardListLayout::ScrollRange() const {
    // Spacing lies only between rows, so n rows have n - 1 gaps; the max keeps an empty list from
    // counting a negative one.
    const float total =
        startPadding + count * cellSize + static_cast<float>(std::max(0, count - 1)) * spacing + endPadding;
    return std::max(0.0f, total - viewport);
}

float LeaderboardListLayout::ScrollPositionFor(int index, float alignment) const {
    const float stride = cellSize + spacing;
    if (stride <= 0.0f) {
        return 0.0f;
    }
    const float start = startPadding + static_cast<float>(std::clamp(index, 0, std::max(0, count - 1))) * stride;
    // With cells of 100, no spacing or padding, a viewport of 500 and 10 rows, row 5 at 0.5 gives
    // 500 - 0.5 × 400 = 300, so position 3. RowPosition(5, 3) is then 0.2 × 2 + 0.1 = 0.5, the
    // middle.
    const float offset = start - std::clamp(alignment, 0.0f, 1.0f) * (viewport - cellSize);
    return std::clamp(offset, 0.0f, ScrollRange()) / stride;
}

float LeaderboardListLayout::RowPosition(int index, float scrollPosition) const {
    return CellInterval() * (static_cast<float>(index) - scrollPosition) + ScrollOffset();
}

float LeaderboardListLayout::PinMargin() const {
    // Cells of 100 without spacing, 2 reuse margins and a viewport of 500 give 400 + 100 + 500 =
    // 1000, so d is 0.1.
    const float scrollSize = (cellSize + spacing) * static_cast<float>(std::max(0, reuseMarginCount)) * 2.0f +
                             cellSize + spacing + viewport;
    return scrollSize > 0.0f ? cellSize / scrollSize : 0.0f;
}

float LeaderboardListLayout::ClampPinned(float position) const {
    // Capped at 0.5 so the lower bound never passes the upper one, which std::clamp requires.
    const float d = std::min(PinMargin(), 0.5f);
    return std::clamp(position, d, 1.0f - d);
}

float LeaderboardListLayout::StepToward(float current, float target, float maxStep) {
    // Returning target itself prevents overshoot and lets callers reach it exactly; maxStep must
    // not be negative.
    if (std::abs(target - current) <= maxStep) {
        return target;
    }
    return current + (target > current ? maxStep : -maxStep);
}

float LeaderboardListLayout::ScrollToPlayerDuration(int selected, int player, int count) {
    // From row 2 to row 7 in a list of 10 takes 0.5 + 1 = 1.5 seconds; an empty list avoids the
    // division and takes 1.
    return count > 0 ? static_cast<float>(std::abs(selected - player)) / static_cast<float>(count) + 1.0f : 1.0f;
}

float LeaderboardListLayout::Normalized(Alignment alignment) {
    switch (alignment) {
        case Alignment::Upper:
            return 0.0f;
        case Alignment::Middle:
            return 0.5f;
        case Alignment::Lower:
            return 1.0f;
    }
    // Reached only by a value outside the enumerators, which counts as Middle.
    return 0.5f;
}

Alignment LeaderboardListLayout::AlignmentOf(int league, int target) {
    if (league < target) {
        return Alignment::Upper;
    }
    return league > target ? Alignment::Lower : Alignment::Middle;
}

}  // namespace brevok::Pvp::Leaderboards::UI
