// GridLayoutGroup: children in cells of one size, filled row by row
// (startAxis horizontal) or column by column, from the upper left.
//
// The column count is fixed, the row count is fixed, or (flexible) as many
// columns fit the width as the cell size and spacing allow. The block of
// used cells is placed by the child alignment. Children are sized to the
// cell. Main thread only.
#pragma once

#include <glm/vec2.hpp>

#include "platform/ui/LayoutGroup.h"

namespace platform {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
public:
    GridLayoutGroup() = default;

    [[nodiscard]] glm::vec2 CellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 size) { Assign(_cellSize, size); }
    [[nodiscard]] glm::vec2 Spacing() const { return _spacing; }
    void SetSpacing(glm::vec2 spacing) { Assign(_spacing, spacing); }
    void SetStartAxis(RectAxis axis) { Assign(_startAxis, axis); }
    // A count below 1 reads as 1.
    void SetConstraint(GridConstraint constraint, int count = 1);

    void SetLayoutHorizontal() override { SetCells(RectAxis::Horizontal); }
    void SetLayoutVertical() override { SetCells(RectAxis::Vertical); }
    LayoutSizes GetLayoutSizes(RectAxis axis) override;

private:
    friend struct detail::UiFields;

    [[nodiscard]] int ConstraintCount() const { return _constraintCount < 1 ? 1 : _constraintCount; }
    void SetCells(RectAxis axis);

    glm::vec2 _cellSize{100.0f};
    glm::vec2 _spacing{0.0f};
    RectAxis _startAxis = RectAxis::Horizontal;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace platform
