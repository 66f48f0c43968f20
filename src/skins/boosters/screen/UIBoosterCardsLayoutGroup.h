// The revealed cards' grid: rows of at most a column count of cards, each row as wide as its cards
// with the horizontal spacing between them and as tall as its tallest card, rows one under the
// other with the vertical spacing. Each row is aligned on its own by the child alignment (a short
// last row is centred under centred rows), and the block of rows is aligned vertically; each card
// sits at its row's top. The group's preferred and minimum sizes are the widest row and the sum of
// the rows, with the paddings; it never stretches. A column count of 0 or less lays out nothing.
// Fields: the layout group's paddings and "childAlignment" (a number, 0 upper-left .. 8 lower-right),
// "columnCount", "spacing" [x, y]. Allocates nothing while it lays out.
#pragma once

#include <glm/vec2.hpp>

#include "platform/ui/LayoutGroup.h"

namespace platform {
class ComponentRegistry;
}

namespace brevok::Boosters {

class UIBoosterCardsLayoutGroup final : public platform::LayoutGroup {
public:
    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] int ColumnCount() const { return _columnCount; }
    void SetColumnCount(int columnCount) { Assign(_columnCount, columnCount); }
    [[nodiscard]] glm::vec2 Spacing() const { return _spacing; }
    void SetSpacing(glm::vec2 spacing) { Assign(_spacing, spacing); }
    // Rows the active cards fill: 0 without cards or columns.
    [[nodiscard]] int RowCount();

    void SetLayoutHorizontal() override { Place(platform::RectAxis::Horizontal); }
    void SetLayoutVertical() override { Place(platform::RectAxis::Vertical); }
    platform::LayoutSizes GetLayoutSizes(platform::RectAxis axis) override;

private:
    struct Row {
        int first = 0;
        int count = 0;
        float width = 0.0f;
        float height = 0.0f;
    };

    [[nodiscard]] Row MeasureRow(int row);
    void Place(platform::RectAxis axis);

    int _columnCount = 3;
    glm::vec2 _spacing{0.0f};
};

}  // namespace brevok::Boosters
