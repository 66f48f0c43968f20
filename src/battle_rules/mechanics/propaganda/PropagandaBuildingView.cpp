/*
 * Keeps the state that the propaganda logic switches and turns it into draw commands each time
 * Draw runs. Initialize builds the lines, and until then switching a connection finds no line and
 * does nothing. Activate starts a looping tween that writes the rotation and the pulse scale, and
 * Draw only reads them. The dashes do not depend on that tween: their phase comes from the
 * context's clock. The owner colour is shared by the lines and the working emblem.
 */
#include "battle_rules/mechanics/propaganda/PropagandaBuildingView.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "battle/buildings/Building.h"
#include "battle/stats/ColorPalette.h"
#include "battle_rules/mechanics/helpers/TweensHelper.h"
#include "platform/core/Clock.h"
#include "platform/render/DrawCommand.h"
#include "platform/render/DrawQueue.h"
#include "platform/tween/TweenManager.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

constexpr platform::Color IdleEmblemColor{170, 170, 178, 230};
constexpr platform::Color EmblemBackColor{20, 22, 30, 220};
constexpr int EmblemRays = 3;

}  // namespace

PropagandaBuildingView::PropagandaBuildingView(const PropagandaBuildingConfig& config, MechanicViewContext& context,
                                               Building& building, std::vector<Building*> connectedBuildings)
    : _config(config), _context(context), _building(building), _connectedBuildings(std::move(connectedBuildings)) {
    _lines.reserve(_connectedBuildings.size());
}

// The tween's callbacks write into this object's rotation and scale, so it must not outlive the
// view.
PropagandaBuildingView::~PropagandaBuildingView() { _activeTween.Kill(); }

void PropagandaBuildingView::Initialize() {
    _lines.clear();
    const float scale = _building.LossyScale();
    // Positions and scale are read once here, so a line keeps these ends until the next
    // Initialize. The stored owner colour is applied as well, because a palette may have been set
    // before the lines existed.
    for (const Building* linked : _connectedBuildings) {
        PropagandaConnectionView line(_config.BackLineWidth, _config.ActiveLineWidth, _config.ActiveLineTextureScale);
        line.SetPoints(_building.Position2D(), linked->Position2D(), scale);
        line.SetActiveLineColor(_ownerColor);
        _lines.emplace_back(linked, line);
    }
}

void PropagandaBuildingView::Dispose() { _lines.clear(); }

void PropagandaBuildingView::Activate() {
    StopAnimation();
    platform::TweenManager& tweens = _context.Tweens;
    // The value serves as the duration of one turn, so a larger number spins more slowly.
    const float period = _config.RotationSpeed;
    // The getter returns 0 instead of the current rotation, so a restarted spin begins at 0
    // degrees and covers the full 360.
    platform::Tween turn = tweens.To([] { return 0.0f; }, [this](float degrees) { _rotation = degrees; }, 360.0f,
                                     period);
    turn.SetEase(platform::Ease::Linear);
    platform::Tween bump = TweensHelper::TweenAnimatedScale(tweens, _animationScale, _config.BumpAnimationCurve,
                                                            glm::vec3(1.0f), _config.BumpScale, period);
    // Linear progress leaves the shape of the pulse to the configured curve alone.
    bump.SetEase(platform::Ease::Linear);
    platform::Sequence sequence = tweens.NewSequence();
    // The bump is joined, not appended, so both tweens share one period and loop together.
    sequence.Append(turn).Join(bump);
    sequence.SetEase(platform::Ease::Linear);
    sequence.SetLoops(-1, platform::LoopType::Restart);
    sequence.OnComplete([this] { _activeTween = {}; });
    _activeTween = sequence;
}

// Resets the scale, since a kill can leave the pulse halfway, but keeps the rotation, so the idle
// emblem rests at its last angle.
void PropagandaBuildingView::StopAnimation() {
    if (_activeTween.IsActive()) {
        _activeTween.Kill();
    }
    _activeTween = {};
    _animationScale = glm::vec3(1.0f);
}

void PropagandaBuildingView::Deactivate() {
    StopAnimation();
    for (auto& [linked, line] : _lines) {
        line.SetActive(false);
    }
}

PropagandaConnectionView* PropagandaBuildingView::FindLine(const Building& building) {
    for (auto& [linked, line] : _lines) {
        if (linked == &building) {
            return &line;
        }
    }
    return nullptr;
}

const PropagandaConnectionView* PropagandaBuildingView::Line(const Building& building) const {
    // The cast only reuses the search: FindLine itself modifies nothing, and the result is const
    // again for the caller.
    return const_cast<PropagandaBuildingView*>(this)->FindLine(building);
}

void PropagandaBuildingView::SetConnectionActiveState(const Building& building, bool active) {
    if (PropagandaConnectionView* line = FindLine(building)) {
        line->SetActive(active);
    }
}

void PropagandaBuildingView::SetColorPalette(const ColorPalette& palette) {
    _ownerColor = palette.Base.Color;
    for (auto& [linked, line] : _lines) {
        line.SetActiveLineColor(_ownerColor);
    }
}

void PropagandaBuildingView::Draw(const MechanicsCanvas& canvas) const {
    const double time = _context.Clock.Time() * DashSpeed;
    // Only the fraction of a repeat matters. At 2 seconds, 2 * 1.2 = 2.4 repeats have passed and
    // the phase is 0.4.
    const float phase = static_cast<float>(time - std::floor(time));
    for (const auto& [linked, line] : _lines) {
        // The canvas's building scale is passed as the alpha, tying the lines' opacity to the size
        // the buildings are drawn at.
        line.Draw(canvas, phase, canvas.BuildingScale);
    }
    DrawEmblem(canvas);
}

void PropagandaBuildingView::DrawEmblem(const MechanicsCanvas& canvas) const {
    // A small spinning star at the building's upper left, clear of the population counter.
    const float radius = _building.LossyScale() * 0.62f * canvas.BuildingScale;
    if (radius <= 0.0f) {
        return;
    }
    // The pulse enters size but not radius, so the emblem grows around a fixed centre. With both
    // scales at 1, radius is 0.62 and size 0.186 at rest.
    const float size = radius * 0.3f * _animationScale.x;
    const glm::vec2 centre = _building.Position2D() + glm::vec2(-0.8f, 0.8f) * radius;
    const bool working = IsAnimating();
    const platform::Color color = working ? _ownerColor : IdleEmblemColor;
    platform::DrawStyle style;
    style.layer = canvas.OverBuildings;
    style.order = 15;
    style.color = EmblemBackColor;
    canvas.Draw.DrawCircle(centre, size * 1.15f, style);
    style.order = 16;
    style.color = color;
    canvas.Draw.DrawRing(centre, size * 0.9f, size * 0.18f, style);
    canvas.Draw.DrawCircle(centre, size * 0.28f, style);
    for (int i = 0; i < EmblemRays; ++i) {
        // The rays are spread evenly around the turn: with three rays and a rotation of 30 degrees
        // they point at 30, 150 and 270.
        const float angle = glm::radians(_rotation + 360.0f * static_cast<float>(i) / EmblemRays);
        const glm::vec2 direction{std::cos(angle), std::sin(angle)};
        const glm::vec2 ray[] = {centre + direction * size * 0.4f, centre + direction * size * 0.8f};
        canvas.Draw.DrawPolyline(ray, size * 0.2f, style);
    }
}

}  // namespace brevok::Gameplays::BattleMechanics
