// The propaganda building's look: a line to each linked building (drawn under the buildings, in the
// owner's colour where the link is in effect) and an emblem over the building that spins and pulses,
// one turn and one pulse per period, while the propaganda works. The lines exist between Initialize
// and Dispose. Main thread only.
#pragma once

#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "battle_rules/mechanics/common/MechanicConfigs.h"
#include "battle_rules/mechanics/common/MechanicView.h"
#include "battle_rules/mechanics/propaganda/PropagandaConnectionView.h"
#include "platform/render/Color.h"
#include "platform/tween/Tween.h"

namespace brevok::Gameplays {
class Building;
struct ColorPalette;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

class PropagandaBuildingView final : public MechanicView {
public:
    // connectedBuildings: the linked buildings of the stage, each at most once.
    PropagandaBuildingView(const PropagandaBuildingConfig& config, MechanicViewContext& context, Building& building,
                           std::vector<Building*> connectedBuildings);
    ~PropagandaBuildingView() override;
    PropagandaBuildingView(const PropagandaBuildingView&) = delete;
    PropagandaBuildingView& operator=(const PropagandaBuildingView&) = delete;

    // Makes one inactive line per linked building, from the building to it (old lines go first).
    void Initialize();
    // Drops every line.
    void Dispose();
    // Starts the endless spin and pulse (a running one starts over).
    void Activate();
    // Stops the animation (scale back to 1) and sets every line inactive.
    void Deactivate();
    // The line to building, when there is one, shows the link in effect or not.
    void SetConnectionActiveState(const Building& building, bool active);
    // The active lines take the palette's base colour.
    void SetColorPalette(const ColorPalette& palette);

    void Draw(const MechanicsCanvas& canvas) const override;

    [[nodiscard]] const std::vector<Building*>& ConnectedBuildings() const { return _connectedBuildings; }
    [[nodiscard]] const PropagandaBuildingConfig& PropagandaConfig() const { return _config; }
    // The line to building; null when the lines are not made or it is not linked.
    [[nodiscard]] const PropagandaConnectionView* Line(const Building& building) const;
    [[nodiscard]] std::size_t LinesCount() const { return _lines.size(); }
    [[nodiscard]] bool IsAnimating() const { return _activeTween.IsActive(); }
    // The emblem's turn in degrees and its pulse scale.
    [[nodiscard]] float Rotation() const { return _rotation; }
    [[nodiscard]] glm::vec3 AnimationScale() const { return _animationScale; }

    // Dash repeats per second that run along an active line.
    static constexpr float DashSpeed = 1.2f;

private:
    void StopAnimation();
    [[nodiscard]] PropagandaConnectionView* FindLine(const Building& building);
    void DrawEmblem(const MechanicsCanvas& canvas) const;

    const PropagandaBuildingConfig& _config;
    MechanicViewContext& _context;
    Building& _building;
    std::vector<Building*> _connectedBuildings;
    std::vector<std::pair<const Building*, PropagandaConnectionView>> _lines;
    platform::Tween _activeTween;
    float _rotation = 0.0f;
    glm::vec3 _animationScale{1.0f, 1.0f, 1.0f};
    platform::Color _ownerColor = platform::Colors::White;
};

}  // namespace brevok::Gameplays::BattleMechanics
