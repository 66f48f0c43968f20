// UiLineRenderer: a graphic that draws a polyline through points in its node's own space.
//
// Points are canvas units relative to the node's pivot (as RectTransform::GetRect), so the line
// moves, turns and scales with its node; the line is lineWidth canvas units wide, in the
// graphic's colour. Fewer than two points draw nothing. Edits to the points show in the next
// draw. Masks above it do not clip it, and it takes no presses unless made a raycast target.
// Main thread only.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/Graphic.h"

namespace platform {

class UiLineRenderer final : public Graphic {
public:
    UiLineRenderer();

    [[nodiscard]] const std::vector<glm::vec2>& Points() const { return _points; }
    [[nodiscard]] std::vector<glm::vec2>& Points() { return _points; }
    [[nodiscard]] float LineWidth() const { return _lineWidth; }
    void SetLineWidth(float width) { _lineWidth = width; }

    void Draw(UiDrawContext& context) override;

private:
    friend struct detail::UiFields;

    std::vector<glm::vec2> _points;
    float _lineWidth = 4.0f;
    // The points in screen pixels, kept so drawing a line of the same length allocates nothing.
    std::vector<glm::vec2> _screenPoints;
};

}  // namespace platform
