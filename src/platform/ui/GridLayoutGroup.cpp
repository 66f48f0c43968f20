/*
 * Arranges children in a grid of equal cells, one axis at a time. GetLayoutSizes reports how much
 * room the grid asks for, and SetCells places the children; both derive columns and rows from the
 * constraint, or from the available space when neither count is fixed. The cell size comes from
 * the group, not from the children.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

int CeilDivide(int count, int by) {
    // Rounds up: 7 children in lines of 3 need (7 + 2) / 3 = 3 lines.
    return (count + by - 1) / by;
}

// How many cells of size fit in space with spacing between them (at least 1).
int CellsThatFit(float space, float cell, float spacing) {
    // The last cell needs no spacing after it, hence the added spacing: 320 wide with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps float error from turning an exact fit
    // into one cell fewer.
    return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count) {
    Assign(_constraint, constraint);
    Assign(_constraintCount, count);
}

LayoutSizes GridLayoutGroup::GetLayoutSizes(RectAxis axis) {
    const int count = static_cast<int>(LayoutChildren().size());
    const float padding = PaddingTotal(axis);
    if (axis == RectAxis::Horizontal) {
        int minColumns = 1;
        int preferredColumns = 1;
        if (_constraint == GridConstraint::FixedColumnCount) {
            minColumns = preferredColumns = ConstraintCount();
        } else if (_constraint == GridConstraint::FixedRowCount) {
            minColumns = preferredColumns = std::max(1, CeilDivide(count, ConstraintCount()));
        } else {
            // Prefers a roughly square grid, so 7 children ask for 3 columns; the minimum stays at
            // 1.
            preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
        }
        auto width = [&](int columns) {
            return padding + _cellSize.x * columns + _spacing.x * (columns - 1);
        };
        return LayoutSizes{width(minColumns), width(preferredColumns), 0.0f};
    }
    int rows = 1;
    if (_constraint == GridConstraint::FixedColumnCount) {
        rows = std::max(1, CeilDivide(count, ConstraintCount()));
    } else if (_constraint == GridConstraint::FixedRowCount) {
        rows = ConstraintCount();
    } else {
        // The row count depends on the width the group has now, so the horizontal axis must be
        // settled before this is asked.
        const float width = OwnRect().Size().x - PaddingTotal(RectAxis::Horizontal);
        rows = std::max(1, CeilDivide(count, CellsThatFit(width, _cellSize.x, _spacing.x)));
    }
    const float height = padding + _cellSize.y * rows + _spacing.y * (rows - 1);
    return LayoutSizes{height, height, 0.0f};
}

void GridLayoutGroup::SetCells(RectAxis axis) {
    const std::vector<RectTransform*>& children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    // With no children the upper bounds of the clamps below would be 0, under their lower bound of
    // 1, which std::clamp does not allow.
    if (count == 0) {
        return;
    }
    const glm::vec2 size = OwnRect().Size();
    int columns = 1;
    int rows = 1;
    if (_constraint == GridConstraint::FixedColumnCount) {
        columns = ConstraintCount();
        rows = CeilDivide(count, columns);
    } else if (_constraint == GridConstraint::FixedRowCount) {
        rows = ConstraintCount();
        columns = CeilDivide(count, rows);
    } else {
        columns = CellsThatFit(size.x - PaddingTotal(RectAxis::Horizontal), _cellSize.x, _spacing.x);
        rows = CellsThatFit(size.y - PaddingTotal(RectAxis::Vertical), _cellSize.y, _spacing.y);
    }
    const bool byRows = _startAxis == RectAxis::Horizontal;
    const int perLine = byRows ? columns : rows;
    int usedColumns = 0;
    int usedRows = 0;
    // Counts the cells really occupied: with room for 5 columns and 3 children, usedColumns is 3,
    // so the start offset is worked out for 3 cells and not 5.
    if (byRows) {
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, CeilDivide(count, perLine));
    } else {
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDivide(count, perLine));
    }
    const int i = static_cast<int>(axis);
    const int used = axis == RectAxis::Horizontal ? usedColumns : usedRows;
    const float required = used * _cellSize[i] + (used - 1) * _spacing[i];
    const float start = StartOffset(axis, required);
    for (int index = 0; index < count; ++index) {
        // With 3 cells per line, index 5 lands in column 2, row 1 when filling by rows, and in
        // column 1, row 2 when filling by columns.
        const int column = byRows ? index % perLine : index / perLine;
        const int row = byRows ? index / perLine : index % perLine;
        const int cell = axis == RectAxis::Horizontal ? column : row;
        children[index]->PlaceOnAxis(axis, start + (_cellSize[i] + _spacing[i]) * cell, _cellSize[i]);
    }
}

}  // namespace platform
