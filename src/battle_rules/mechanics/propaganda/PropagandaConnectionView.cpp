/*
 * Precomputes how many dash repeats fit between two points and later cuts the line into moving
 * dashes. SetPoints must come before Draw, because it sets the ends, the scale and the repeat
 * count that drawing uses. An inactive link stops after its back line.
 */
#include "battle_rules/mechanics/propaganda/PropagandaConnectionView.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "battle_rules/mechanics/common/MechanicView.h"
#include "platform/render/DrawCommand.h"
#include "platform/render/DrawQueue.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

// The part of a repeat the dash covers; the rest is the gap.
constexpr float DashFill = 0.55f;
// A bound on dashes per line, whatever the content says the repeat is.
constexpr int MaxDashes = 256;

}  // namespace

// A texture scale of 0 or less is replaced by 1, because SetPoints divides by it.
PropagandaConnectionView::PropagandaConnectionView(float backLineWidth, float activeLineWidth,
                                                   float activeLineTextureScale)
    : _backLineWidth(backLineWidth),
      _activeLineWidth(activeLineWidth),
      _activeLineTextureScale(activeLineTextureScale > 0.0f ? activeLineTextureScale : 1.0f) {}

void PropagandaConnectionView::SetPoints(glm::vec2 start, glm::vec2 end, float scale) {
    _scale = scale;
    _points[0] = start;
    _points[1] = end;
    // With a length of 6, a texture scale of 0.5 and a scale of 2, a repeat is 1 long and the line
    // holds 6. A scale of 0 or less gives 0 repeats, and Draw then leaves the dashes out.
    _textureRepeats = scale > 0.0f ? Length() / _activeLineTextureScale / scale : 0.0f;
}

void PropagandaConnectionView::SetActive(bool active) { _isActive = active; }

void PropagandaConnectionView::SetActiveLineColor(platform::Color color) { _activeLineColor = color; }

float PropagandaConnectionView::Length(std::span<const glm::vec2> points) {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += glm::distance(points[i - 1], points[i]);
    }
    return length;
}

void PropagandaConnectionView::Draw(const MechanicsCanvas& canvas, float dashPhase, float alpha) const {
    platform::DrawStyle style;
    style.layer = canvas.UnderBuildings;
    style.order = 5;
    if (!_isActive) {
        style.color = InactiveBackColor.Faded(alpha);
        canvas.Draw.DrawPolyline(_points, BackLineWidth(), style);
        return;
    }
    style.color = ActiveBackColor.Faded(alpha);
    canvas.Draw.DrawPolyline(_points, BackLineWidth(), style);

    const float length = Length();
    // Coinciding ends or a zero repeat count would make the divisions below divide by zero.
    if (length <= 0.0f || _textureRepeats <= 0.0f) {
        return;
    }
    const float repeat = length / _textureRepeats;
    const glm::vec2 direction = (_points[1] - _points[0]) / length;
    style.order = 6;
    style.color = _activeLineColor.Faded(alpha);
    const int dashes = std::min(static_cast<int>(std::ceil(_textureRepeats)) + 1, MaxDashes);
    // Starts at -1 so that a dash already partly past the start point is still drawn. With a
    // repeat of 1 and a phase of 0.6, dash -1 would span -0.4 to 0.15 and is clipped to 0 to 0.15,
    // while dash 0 spans 0.6 to 1.15.
    for (int k = -1; k < dashes; ++k) {
        const float from = std::max((static_cast<float>(k) + dashPhase) * repeat, 0.0f);
        const float to = std::min((static_cast<float>(k) + dashPhase + DashFill) * repeat, length);
        // Clipping leaves nothing of a dash that lies wholly before the start or beyond the end.
        if (to <= from) {
            continue;
        }
        const glm::vec2 dash[] = {_points[0] + direction * from, _points[0] + direction * to};
        canvas.Draw.DrawPolyline(dash, ActiveLineWidth(), style);
    }
}

}  // namespace brevok::Gameplays::BattleMechanics
