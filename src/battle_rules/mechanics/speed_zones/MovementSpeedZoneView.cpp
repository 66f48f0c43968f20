/*
 * Draws a zone as two stacked discs, a rim and three chevrons, all sized from the radius and
 * tinted from one config colour. The constructor puts the template's radius into a copy of the
 * zone settings, and Draw reads the resulting ZoneData, the same data the zone's logic copies for
 * its overlap test.
 */
#include "battle_rules/mechanics/speed_zones/MovementSpeedZoneView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/DrawQueue.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

// Works on a copy, so the radius held in the view's config stays as it was.
ActiveZoneSettings WithRadius(ActiveZoneSettings settings, float radius) {
    settings.ZoneRadius = radius;
    return settings;
}

std::uint8_t Channel(float value) {
    // Clamped before rounding, so the result fits a byte: 0.5 becomes 128, and 1.5 becomes 255.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Only alpha is scaled, and factors above 1 are allowed: an alpha of 0.2 with factor 2.5 gives
// 0.5, while 0.5 with factor 3 saturates.
platform::Color ToColor(const glm::vec4& color, float alphaFactor) {
    return platform::Color{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a * alphaFactor)};
}

// Chevrons stacked through the centre, a fifth of the radius apart.
constexpr int ChevronCount = 3;

}  // namespace

// _config is declared before _zoneView, so it is already filled when its Zone is read; swapping
// the two members would read it too early.
MovementSpeedZoneView::MovementSpeedZoneView(MovementSpeedZoneConfig config, MechanicViewContext& /*context*/,
                                             glm::vec2 position, float radius, float worldScale)
    : _config(std::move(config)),
      _zoneView(WithRadius(_config.Zone, radius), {position.x, position.y, 0.0f}, worldScale) {}

void MovementSpeedZoneView::Draw(const MechanicsCanvas& canvas) const {
    const ActiveZoneData& zone = ZoneData();
    if (!_isVisualOn || zone.Radius <= 0.0f) {
        return;
    }
    const glm::vec2 centre = zone.Position2D;
    const float radius = zone.Radius;
    platform::DrawStyle style;
    style.layer = canvas.UnderBuildings;
    // The disc is soft: a faint outer fill under a denser inner one.
    style.color = ToColor(_config.Color, 0.6f);
    canvas.Draw.DrawCircle(centre, radius, style);
    style.color = ToColor(_config.Color, 1.0f);
    canvas.Draw.DrawCircle(centre, radius * 0.82f, style);
    style.order = 1;
    style.color = ToColor(_config.Color, 2.5f);
    // The floor keeps small rims from thinning away: a radius of 0.5 would give 0.025 and gets
    // 0.04.
    canvas.Draw.DrawRing(centre, radius, std::max(0.04f, radius * 0.05f), style);

    // Down for zones that slow fighters down, up for those that speed them up.
    const float direction = SpeedFactor() < 1.0f ? -1.0f : 1.0f;
    const float halfWidth = radius * 0.28f;
    const float height = radius * 0.14f;
    const float step = radius * 0.2f;
    const float width = std::max(0.03f, radius * 0.06f);
    style.color = ToColor(_config.Color, 3.0f);
    for (int i = 0; i < ChevronCount; ++i) {
        // Offsets are -1, 0 and 1 steps around the centre. For radius 2 pointing up, the tips sit
        // at -0.4, 0 and 0.4, with the arms ending 0.28 below each tip.
        const float y = centre.y + step * static_cast<float>(i - (ChevronCount - 1) / 2.0f) * direction;
        const std::array<glm::vec2, 3> chevron{glm::vec2{centre.x - halfWidth, y - height * direction},
                                               glm::vec2{centre.x, y},
                                               glm::vec2{centre.x + halfWidth, y - height * direction}};
        canvas.Draw.DrawPolyline(chevron, width, style);
    }
}

}  // namespace brevok::Gameplays::BattleMechanics
