// The safe zone on screen: everything outside the safe circle is shaded, from the safe radius out
// past the view's own radius, with a bright edge on the boundary. The view is a circle of the
// object's world size (SetGeometry: centre and diameter); the safe radius is a fraction of its radius
// (0: all shaded, 1: nothing inside the view is). A scene component of the zone's template
// ("BattleRoyaleZoneView"), drawn by itself under the buildings while its object is active. Main
// thread only.
#pragma once

#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/render/SortingLayers.h"
#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
class DrawQueue;
}  // namespace platform

namespace platform::di {
class ComponentInjectors;
}

namespace brevok::Gameplays::CombatObjectives {

class BattleRoyaleZoneView final : public platform::Component {
public:
    // Makes it available to templates as "BattleRoyaleZoneView" with Construct injection.
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // draw and layers may be null: nothing is drawn.
    void Construct(platform::DrawQueue* draw, platform::SortingLayers* layers);

    void Initialize(float safeRadius01) { SetSafeRadius01(safeRadius01); }
    // The safe radius as a fraction of the view's radius, clamped to [0, 1] (NaN reads as 0).
    void SetSafeRadius01(float value);
    // Centres the view on center and sizes it to diameter in x and y.
    void SetGeometry(glm::vec2 center, float diameter);

    [[nodiscard]] float SafeRadius01() const { return _safeRadius01; }
    [[nodiscard]] glm::vec2 Center() const;
    // Half the view's world width.
    [[nodiscard]] float ViewRadius() const;
    // The shaded ring: from SafeRadius01 x ViewRadius out to ViewRadius x the template's margin.
    [[nodiscard]] float InnerRadius() const { return _safeRadius01 * ViewRadius(); }
    [[nodiscard]] float OuterRadius() const { return ViewRadius() * _outerRadiusMultiplier; }

protected:
    void LateUpdate() override;

private:
    platform::DrawQueue* _draw = nullptr;
    platform::SortingLayerId _layer = 0;

    // Authored in the template.
    platform::Color _outsideColor{70, 8, 24, 150};
    platform::Color _edgeColor{255, 90, 90, 220};
    float _edgeWidth = 0.12f;
    // How far past the view's radius the shade reaches, so a camera that moves a little later is
    // still covered.
    float _outerRadiusMultiplier = 1.5f;

    float _safeRadius01 = 1.0f;
};

}  // namespace brevok::Gameplays::CombatObjectives
