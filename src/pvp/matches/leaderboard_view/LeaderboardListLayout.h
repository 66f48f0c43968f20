// Where the leaderboard's rows sit in the list, as the pinned player row and the scrolls need it.
// List coordinates run from 0 at the viewport's top edge to 1 at its bottom edge and place a row by
// its middle. The pinned row is kept d inside either edge, d = cell ÷ ((cell + spacing) × reuse
// margins × 2 + cell + spacing + viewport), so a player's row scrolled out of view sticks to the
// nearer edge. Scroll positions count rows from the content's top edge, as the recycling list's do.
// A plain value; its sizes are canvas units.
#pragma once

namespace brevok::Pvp::Leaderboards::UI {

// Where a row is brought in the viewport: Upper at the top, Middle in the middle, Lower at the bottom.
enum class Alignment { Upper = 0, Middle = 1, Lower = 2 };

struct LeaderboardListLayout {
    float cellSize = 100.0f;
    float spacing = 0.0f;
    float startPadding = 0.0f;
    float endPadding = 0.0f;
    float viewport = 0.0f;
    int reuseMarginCount = 2;
    int count = 0;

    // One row's stride as a fraction of the viewport (0 without a viewport).
    [[nodiscard]] float CellInterval() const;
    // Row 0's middle at scroll position 0, as a fraction of the viewport.
    [[nodiscard]] float ScrollOffset() const;
    // How far the content scrolls, in canvas units (0 when it fits).
    [[nodiscard]] float ScrollRange() const;
    // The scroll position at which the row index sits at alignment (0, 0.5, 1), clamped by the
    // content's ends as the list clamps it.
    [[nodiscard]] float ScrollPositionFor(int index, float alignment) const;
    // The middle of row index in list coordinates when the list stands at scrollPosition; unclamped.
    [[nodiscard]] float RowPosition(int index, float scrollPosition) const;
    // d: how far inside the viewport's edges the pinned row stays.
    [[nodiscard]] float PinMargin() const;
    // position clamped to [d, 1 - d] (to the middle when the viewport is too small for both).
    [[nodiscard]] float ClampPinned(float position) const;

    // current moved toward target by at most maxStep; target itself once closer than that.
    [[nodiscard]] static float StepToward(float current, float target, float maxStep);
    // One second plus the fraction of the list travelled from selected to player.
    [[nodiscard]] static float ScrollToPlayerDuration(int selected, int player, int count);
    // Upper 0, Middle 0.5, Lower 1.
    [[nodiscard]] static float Normalized(Alignment alignment);
    // Higher leagues are stacked above: Upper when league < target, Lower when above, else Middle.
    [[nodiscard]] static Alignment AlignmentOf(int league, int target);
};

}  // namespace brevok::Pvp::Leaderboards::UI
