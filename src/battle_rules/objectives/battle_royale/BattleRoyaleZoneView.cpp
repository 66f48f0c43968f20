/*
 * Turns the object's transform and a safe fraction into draw calls each frame. SetGeometry writes
 * centre and size into the transform, and Center, ViewRadius and the ring radii read them back
 * from it, so the geometry is stored in one place. LateUpdate draws with whatever the setters last
 * left, and draws nothing until Construct has supplied a queue.
 */
#include "battle_rules/objectives/battle_royale/BattleRoyaleZoneView.h"

#include <algorithm>
#include <cmath>

#include "platform/di/ComponentInjectors.h"
#include "platform/render/DrawQueue.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

// Over the field's glow and grid, under the buildings.
constexpr int ShadeOrder = 40;
// One above the shade, so the half of the edge that lies outside the safe circle is not covered by
// it.
constexpr int EdgeOrder = 41;
// Below this share of the view the safe circle is a point: the shade is one disc.
constexpr float PointRadius01 = 0.002f;

}  // namespace

void BattleRoyaleZoneView::Register(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<BattleRoyaleZoneView>(registry, "BattleRoyaleZoneView")
        .Field("_outsideColor", &BattleRoyaleZoneView::_outsideColor)
        .Field("_edgeColor", &BattleRoyaleZoneView::_edgeColor)
        .Field("_edgeWidth", &BattleRoyaleZoneView::_edgeWidth)
        .Field("_outerRadiusMultiplier", &BattleRoyaleZoneView::_outerRadiusMultiplier);
}

void BattleRoyaleZoneView::Construct(platform::DrawQueue* draw, platform::SortingLayers* layers) {
    _draw = draw;
    if (layers != nullptr) {
        _layer = layers->Define("BattleBackground");
    }
}

void BattleRoyaleZoneView::SetSafeRadius01(float value) {
    // NaN needs its own test because std::clamp would pass it through.
    _safeRadius01 = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

void BattleRoyaleZoneView::SetGeometry(glm::vec2 center, float diameter) {
    GetTransform().SetPosition(center);
    GetTransform().SetLocalScale({diameter, diameter});
}

glm::vec2 BattleRoyaleZoneView::Center() const {
    return GetTransform().Position();
}

float BattleRoyaleZoneView::ViewRadius() const {
    return GetTransform().LossyScale().x * 0.5f;
}

void BattleRoyaleZoneView::LateUpdate() {
    if (_draw == nullptr) {
        return;
    }
    const glm::vec2 center = Center();
    const float inner = InnerRadius();
    const float outer = OuterRadius();
    // Negated so that a NaN size is skipped too, along with a view of size 0.
    if (!(outer > inner)) {
        return;
    }
    platform::DrawStyle style;
    style.layer = _layer;
    style.order = ShadeOrder;
    style.color = _outsideColor;
    if (_safeRadius01 < PointRadius01) {
        _draw->DrawCircle(center, outer, style);
        return;
    }
    // The ring is given by its middle radius and width: a view radius of 10, a safe fraction of
    // 0.4 and a multiplier of 1.5 give inner 4 and outer 15, so radius 9.5 and width 11.
    _draw->DrawRing(center, (inner + outer) * 0.5f, outer - inner, style);
    style.order = EdgeOrder;
    style.color = _edgeColor;
    _draw->DrawRing(center, inner, _edgeWidth, style);
}

}  // namespace brevok::Gameplays::CombatObjectives
