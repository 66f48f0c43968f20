/*
 * Arranges cards row by row in the order of LayoutChildren. RowCount and MeasureRow are the common
 * basis of both the reported sizes and the placement, so the two agree on which cards form a row.
 * Nothing is cached between passes: GetLayoutSizes and Place measure the children's preferred
 * sizes again on each call, one axis at a time.
 */
#include "skins/boosters/screen/UIBoosterCardsLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace brevok::Boosters {

using platform::RectAxis;

void UIBoosterCardsLayoutGroup::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIBoosterCardsLayoutGroup>("UIBoosterCardsLayoutGroup")
        .Field("paddingLeft", &UIBoosterCardsLayoutGroup::_paddingLeft)
        .Field("paddingRight", &UIBoosterCardsLayoutGroup::_paddingRight)
        .Field("paddingTop", &UIBoosterCardsLayoutGroup::_paddingTop)
        .Field("paddingBottom", &UIBoosterCardsLayoutGroup::_paddingBottom)
        .Field("childAlignment", &UIBoosterCardsLayoutGroup::_childAlignment)
        .Field("columnCount", &UIBoosterCardsLayoutGroup::_columnCount)
        .Field("spacing", &UIBoosterCardsLayoutGroup::_spacing);
}

int UIBoosterCardsLayoutGroup::RowCount() {
    if (_columnCount <= 0) {
        return 0;
    }
    const int count = static_cast<int>(LayoutChildren().size());
    // Integer division rounded up: 7 cards in 3 columns give (7 + 2) / 3 = 3 rows, and no cards
    // give 2 / 3 = 0.
    return (count + _columnCount - 1) / _columnCount;
}

UIBoosterCardsLayoutGroup::Row UIBoosterCardsLayoutGroup::MeasureRow(int row) {
    const std::vector<platform::RectTransform*>& children = LayoutChildren();
    Row measured;
    measured.first = row * _columnCount;
    // The last row may be short: with 7 cards in 3 columns, row 2 starts at card 6 and holds
    // min(3, 1) = 1. Callers keep row below RowCount(), so a measured row has at least one card.
    measured.count = std::min(_columnCount, static_cast<int>(children.size()) - measured.first);
    for (int i = 0; i < measured.count; ++i) {
        platform::RectTransform& child = *children[static_cast<std::size_t>(measured.first + i)];
        measured.width += platform::LayoutElement::SizesOf(child, RectAxis::Horizontal).preferred;
        measured.height =
            std::max(measured.height, platform::LayoutElement::SizesOf(child, RectAxis::Vertical).preferred);
    }
    // Spacing counts only between cards: three cards of width 100 with a spacing of 10 make 320.
    measured.width += _spacing.x * static_cast<float>(std::max(0, measured.count - 1));
    return measured;
}

platform::LayoutSizes UIBoosterCardsLayoutGroup::GetLayoutSizes(RectAxis axis) {
    const int rows = RowCount();
    float size = 0.0f;
    for (int row = 0; row < rows; ++row) {
        const Row measured = MeasureRow(row);
        if (axis == RectAxis::Horizontal) {
            size = std::max(size, measured.width);
        } else {
            size += measured.height;
        }
    }
    // The check on rows matters for an empty grid, where rows - 1 would be -1 and take one spacing
    // off the size.
    if (axis == RectAxis::Vertical && rows > 1) {
        size += _spacing.y * static_cast<float>(rows - 1);
    }
    size += PaddingTotal(axis);
    return platform::LayoutSizes{size, size, 0.0f};
}

void UIBoosterCardsLayoutGroup::Place(RectAxis axis) {
    const int rows = RowCount();
    // Without this return, an empty grid would go on to compute a total height of minus one
    // spacing.
    if (rows == 0) {
        return;
    }
    const std::vector<platform::RectTransform*>& children = LayoutChildren();
    if (axis == RectAxis::Horizontal) {
        for (int row = 0; row < rows; ++row) {
            const Row measured = MeasureRow(row);
            float x = StartOffset(axis, measured.width);
            for (int i = 0; i < measured.count; ++i) {
                platform::RectTransform& child = *children[static_cast<std::size_t>(measured.first + i)];
                const float width = platform::LayoutElement::SizesOf(child, axis).preferred;
                child.PlaceOnAxis(axis, x, width);
                // Each card moves the start on by its own width, so cards of different widths in
                // one row do not overlap.
                x += width + _spacing.x;
            }
        }
        return;
    }
    // The rows are aligned vertically as one block, so the whole height must be known before the
    // first row is placed. Three rows of 200 with a spacing of 20 total 640.
    float total = 0.0f;
    for (int row = 0; row < rows; ++row) {
        total += MeasureRow(row).height;
    }
    total += _spacing.y * static_cast<float>(rows - 1);
    float y = StartOffset(axis, total);
    for (int row = 0; row < rows; ++row) {
        const Row measured = MeasureRow(row);
        for (int i = 0; i < measured.count; ++i) {
            platform::RectTransform& child = *children[static_cast<std::size_t>(measured.first + i)];
            child.PlaceOnAxis(axis, y, platform::LayoutElement::SizesOf(child, axis).preferred);
        }
        // Advances by the tallest card of the row, so a shorter card leaves its free space below
        // it.
        y += measured.height + _spacing.y;
    }
}

}  // namespace brevok::Boosters
