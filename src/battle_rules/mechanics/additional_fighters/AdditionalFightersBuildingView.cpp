/*
 * Animates and draws the bonus badge from two values, _alpha and _scale. SetTrigger starts the
 * tweens that move them towards shown or hidden, and PlayShowAnimation puts a delay in front of
 * the show. Draw only reads them, and paints nothing until Activate has built the label and the
 * alpha has risen above zero.
 */
#include "battle_rules/mechanics/additional_fighters/AdditionalFightersBuildingView.h"

#include "battle/buildings/Building.h"
#include "platform/render/DrawCommand.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/Rect.h"
#include "platform/render/TextStyle.h"
#include "platform/tween/TweenManager.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

// The badge's scale when hidden: it pops in from there and shrinks back to it.
constexpr float HiddenScale = 0.6f;
constexpr platform::Color BadgeBackColor{24, 28, 40, 225};
constexpr platform::Color BadgeRimColor{255, 214, 90, 255};
constexpr platform::Color BadgeTextColor{255, 255, 255, 255};

}  // namespace

AdditionalFightersBuildingView::AdditionalFightersBuildingView(const AdditionalFightersBuildingConfig& config,
                                                               MechanicViewContext& context, Building& building)
    : _config(config), _context(context), _building(building), _scale(HiddenScale) {}

// The delay and the tweens hold callbacks that capture this, so they have to be stopped before the
// members go.
AdditionalFightersBuildingView::~AdditionalFightersBuildingView() {
    _showDelay.Kill();
    KillAnimation();
}

// An amount of 5 gives the text "5" and the label "+5". This does not make the badge visible; that
// is left to the show trigger.
void AdditionalFightersBuildingView::Activate() {
    _text = std::to_string(_config.FightersAmount);
    _label = "+" + _text;
}

void AdditionalFightersBuildingView::Deactivate(bool isImmediate) {
    _showDelay.Kill();
    _showDelay = {};
    if (isImmediate) {
        // The tweens go first, or a running one would write over the values set here. LastTrigger
        // keeps its earlier value on this path.
        KillAnimation();
        _alpha = 0.0f;
        _scale = HiddenScale;
        return;
    }
    SetTrigger(HideTrigger);
}

void AdditionalFightersBuildingView::PlayShowAnimation() {
    _showDelay.Kill();
    platform::Sequence delay = _context.Tweens.NewSequence();
    delay.AppendInterval(_config.ShowAnimationDelay);
    delay.AppendCallback([this] {
        // The handle is emptied before the trigger plays, so IsShowPending is already false by
        // then.
        _showDelay = {};
        SetTrigger(ShowTrigger);
    });
    _showDelay = delay;
}

void AdditionalFightersBuildingView::OnDisabled() {
    // Drops just the delay; a pop-in or fade that has already begun is left running.
    _showDelay.Kill();
    _showDelay = {};
}

void AdditionalFightersBuildingView::KillAnimation() {
    _alphaTween.Kill();
    _scaleTween.Kill();
    _alphaTween = {};
    _scaleTween = {};
}

// _lastTrigger is a view, so the trigger must refer to text that outlives this object, as the
// class constants do. Any text other than ShowTrigger is animated as a hide.
void AdditionalFightersBuildingView::SetTrigger(std::string_view trigger) {
    _lastTrigger = trigger;
    // Both old tweens are stopped first so that two never drive the same value. The new ones read
    // the current values through their getters: a hide during the pop-in at alpha 0.4 fades from
    // 0.4, without a jump.
    KillAnimation();
    const bool show = trigger == ShowTrigger;
    const float seconds = show ? ShowSeconds : HideSeconds;
    _alphaTween = _context.Tweens.To([this] { return _alpha; }, [this](float alpha) { _alpha = alpha; },
                                     show ? 1.0f : 0.0f, seconds);
    _alphaTween.SetEase(show ? platform::Ease::OutQuad : platform::Ease::InQuad);
    _scaleTween = _context.Tweens.To([this] { return _scale; }, [this](float scale) { _scale = scale; },
                                     show ? 1.0f : HiddenScale, seconds);
    // OutBack runs past 1 before it settles, which gives the pop; the alpha uses a curve that
    // stays between its end values.
    _scaleTween.SetEase(show ? platform::Ease::OutBack : platform::Ease::InQuad);
}

void AdditionalFightersBuildingView::Draw(const MechanicsCanvas& canvas) const {
    if (_alpha <= 0.0f || _label.empty()) {
        return;
    }
    // The radius leaves out _scale because the building does not shrink with its badge. With both
    // building scales and _scale at 1, radius is 0.62 and size 0.3, so the centre lies 0.95 above
    // the building and the badge's lower edge, 0.255 below that, at 0.695.
    const float radius = _building.LossyScale() * 0.62f * canvas.BuildingScale;
    const float size = _building.LossyScale() * 0.3f * _scale * canvas.BuildingScale;
    if (size <= 0.0f) {
        return;
    }
    // Above the building, clear of its disc and its counter.
    const glm::vec2 centre = _building.Position2D() + glm::vec2(0.0f, radius + size * 1.1f);
    const glm::vec2 half{size * 1.9f, size * 0.85f};
    platform::DrawStyle style;
    style.layer = canvas.OverBuildings;
    style.order = 17;
    style.color = BadgeRimColor.Faded(_alpha);
    // The rim is a larger filled shape under the back plate, showing 0.12 of size on each side;
    // the orders 17, 18 and 19 keep rim, plate and glyph stacked.
    canvas.Draw.DrawRoundedRect({centre - half - glm::vec2(size * 0.12f), (half + glm::vec2(size * 0.12f)) * 2.0f},
                                half.y + size * 0.12f, style);
    style.order = 18;
    style.color = BadgeBackColor.Faded(_alpha);
    canvas.Draw.DrawRoundedRect({centre - half, half * 2.0f}, half.y, style);

    // The fighter glyph at the badge's left: a body with its nose pointing right.
    style.order = 19;
    style.color = BadgeRimColor.Faded(_alpha);
    const glm::vec2 glyph = centre + glm::vec2(-half.x + size * 0.75f, 0.0f);
    canvas.Draw.DrawCircle(glyph, size * 0.42f, style);
    const glm::vec2 nose[] = {glyph + glm::vec2(size * 0.3f, size * 0.28f), glyph + glm::vec2(size * 0.72f, 0.0f),
                              glyph + glm::vec2(size * 0.3f, -size * 0.28f)};
    canvas.Draw.DrawPolyline(nose, size * 0.16f, style);

    platform::TextStyle text;
    text.size = size * 1.25f;
    text.bold = true;
    text.align = platform::TextAlign::Center;
    text.verticalAlign = platform::TextVerticalAlign::Middle;
    text.wrap = false;
    text.rich = false;
    style.color = BadgeTextColor.Faded(_alpha);
    // In units of size the text box runs from -0.6 to 1.8 around the centre, ending 0.1 short of
    // the plate's right edge at 1.9.
    const glm::vec2 textMin = centre + glm::vec2(-half.x + size * 1.3f, -half.y);
    canvas.Draw.DrawText(_label, {textMin, {half.x * 2.0f - size * 1.4f, half.y * 2.0f}}, text, style);
}

}  // namespace brevok::Gameplays::BattleMechanics
