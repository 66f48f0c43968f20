/*
 * Draws a shield from a few animated values: the dome's appearance, the jolt's offset and the icon
 * widget's own scale and alpha. Activate, Deactivate and ShakeContainers only start or stop
 * tweens, which write those values over time, while Draw just reads them. Appearance and jolt have
 * one tween each, and a new one always replaces the old. The tweens call back into the view, so
 * they must be stopped before it is destroyed.
 */
#include "battle_rules/mechanics/shield/ShieldBuildingView.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <glm/vec4.hpp>

#include "battle/buildings/Building.h"
#include "battle/views/LinearColor.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/TextStyle.h"
#include "platform/tween/TweenManager.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

constexpr float ShowDuration = 0.3f;
constexpr float HideDuration = 0.25f;
// Above the building view's own orders (0 to 14) on the buildings' layer.
constexpr int DomeOrder = 15;
// Each group takes consecutive orders from its base: the dome 15 to 17, the badge 18 and 19, the
// icon 21 to 23. An added layer has to fit in before the next base.
constexpr int BadgeOrder = 18;
constexpr int IconOrder = 21;
constexpr glm::vec4 SteelBlue{0.27f, 0.51f, 0.71f, 1.0f};
constexpr glm::vec4 SteelBlueLight{0.62f, 0.78f, 0.92f, 1.0f};
constexpr glm::vec4 BadgeColor{0.08f, 0.14f, 0.22f, 0.9f};

// Scales the colour's own alpha instead of replacing it: 0.9 faded by 0.5 gives 0.45. Factors
// outside 0 to 1 are clamped.
glm::vec4 Faded(glm::vec4 color, float alpha) {
    color.a *= std::clamp(alpha, 0.0f, 1.0f);
    return color;
}

// The outline grows with the text, so the proportions hold at any building scale: size 0.5 gives a
// width of 0.04.
platform::TextStyle AmountStyle(float size) {
    platform::TextStyle style;
    style.size = size;
    style.bold = true;
    style.align = platform::TextAlign::Center;
    style.verticalAlign = platform::TextVerticalAlign::Middle;
    style.wrap = false;
    style.rich = false;
    style.outlineWidth = size * 0.08f;
    style.outlineColor = platform::Color{10, 14, 24, 200};
    return style;
}

}  // namespace

// The appearance starts at 0, so no dome is drawn until Activate.
ShieldBuildingView::ShieldBuildingView(const BattleMechanics::ShieldBuildingConfig& config,
                                       MechanicViewContext& context, Gameplays::Building& building)
    : _config(config),
      _tweens(context.Tweens),
      _building(building),
      _zoneView(config.Zone, {building.Position2D().x, building.Position2D().y, 0.0f}, building.LossyScale()),
      _iconWidget(context.Tweens, config.IconTweenDuration, false) {}

// Both tweens hold this in their getters and setters; left running, they would write into a
// destroyed view.
ShieldBuildingView::~ShieldBuildingView() {
    StopShakingTween(false);
    _appearanceTween.Kill();
}

// 2.5 shows as 3 and 2.4 as 2, so a shield with 0.4 points left is still up but reads 0.
void ShieldBuildingView::UpdateShieldValueText(float value) {
    // Whole points, halves away from zero.
    const long long rounded = std::llround(static_cast<double>(value));
    // to_chars allocates nothing and writes no terminating null, hence the separate length. A
    // number too long for the buffer gives length 0, and Draw then leaves the badge out.
    const auto [end, error] =
        std::to_chars(_amountText.data(), _amountText.data() + _amountText.size(), rounded);
    _amountTextLength = error == std::errc{} ? static_cast<std::size_t>(end - _amountText.data()) : 0;
}

void ShieldBuildingView::ShakeContainers() {
    // Puts the offset back to zero first, so quick successive jolts do not add up and push the
    // dome away.
    StopShakingTween(true);
    platform::ShakeOptions options;
    options.vibrato = 0;
    options.randomness = 90.0f;
    options.fadeOut = true;
    _shakingTween =
        _tweens
            .Shake([this] { return _shakeOffset; }, [this](glm::vec2 value) { _shakeOffset = value; },
                   ShakeDuration, glm::vec2(ShakeStrength), options)
            .OnComplete([this] {
                _shakingTween = {};
                _shakeOffset = glm::vec2(0.0f);
            });
}

void ShieldBuildingView::StopShakingTween(bool complete) {
    // Completing the tween can run the OnComplete handler, which assigns _shakingTween. Working on
    // a copy keeps that from overwriting the handle whose Kill is still running.
    platform::Tween tween = _shakingTween;
    _shakingTween = {};
    tween.Kill(complete);
    _shakeOffset = glm::vec2(0.0f);
}

void ShieldBuildingView::PlayShowAnimation() {
    PlayAppearance(1.0f, ShowDuration, true);
}

void ShieldBuildingView::PlayHideAnimation() {
    PlayAppearance(0.0f, HideDuration, false);
}

void ShieldBuildingView::PlayAppearance(float target, float duration, bool isShow) {
    _lastTrigger = isShow ? AnimatorKeys::Show : AnimatorKeys::Hide;
    // Two live tweens would fight over _appearance. The new one starts from the current value, so
    // a hide that interrupts a show at 0.6 runs from 0.6 to 0 without a jump.
    _appearanceTween.Kill();
    _appearanceTween = _tweens
                           .To([this] { return _appearance; }, [this](float value) { _appearance = value; },
                               target, duration)
                           .SetEase(isShow ? platform::Ease::OutBack : platform::Ease::InBack);
}

void ShieldBuildingView::Activate() {
    PlayShowAnimation();
}

void ShieldBuildingView::Deactivate(bool isImmediate) {
    StopShakingTween(false);
    // The immediate path leaves LastTrigger as it was, since no animation is started.
    if (isImmediate) {
        _appearanceTween.Kill();
        _appearance = 0.0f;
        return;
    }
    PlayHideAnimation();
}

void ShieldBuildingView::Draw(const MechanicsCanvas& canvas) const {
    const float lossy = _building.LossyScale();
    // The jolt moves the dome and the badge as drawn; the catch zone and the icon stay put.
    const glm::vec2 centre = ZoneData().Position2D + _shakeOffset;
    platform::DrawStyle style;
    style.layer = canvas.OverBuildings;

    const float alpha = std::clamp(_appearance, 0.0f, 1.0f);
    // The radius keeps the swing past 1 that the alpha clamps away: at an appearance of 1.1 the
    // dome is a tenth larger but no more opaque. It is drawn smaller than the zone: a zone radius
    // of 2 at building scale 1 gives 1.6.
    const float radius = ZoneData().Radius * 0.8f * canvas.BuildingScale * std::max(_appearance, 0.0f);
    if (alpha > 0.0f && radius > 0.0f) {
        // The dome: a light fill, a bright rim and a soft inner ring.
        style.order = DomeOrder;
        style.color = ToBytes(Faded(SteelBlue, 0.22f * alpha));
        canvas.Draw.DrawCircle(centre, radius, style);
        style.order = DomeOrder + 1;
        style.color = ToBytes(Faded(SteelBlueLight, 0.9f * alpha));
        canvas.Draw.DrawRing(centre, radius, radius * 0.06f, style);
        style.order = DomeOrder + 2;
        style.color = ToBytes(Faded(SteelBlueLight, 0.35f * alpha));
        canvas.Draw.DrawRing(centre, radius * 0.86f, radius * 0.025f, style);

        if (_amountTextLength > 0) {
            // The size follows the building, not the appearance: at scale 2 the badge is 1.0 by
            // 0.56.
            const glm::vec2 badgeSize{0.5f * lossy, 0.28f * lossy};
            // Centred on the dome's top edge, so the badge rises as the dome grows.
            const glm::vec2 badgeCentre = centre + glm::vec2(0.0f, radius);
            style.order = BadgeOrder;
            style.color = ToBytes(Faded(BadgeColor, alpha));
            // The corner radius is half the height, which makes both ends fully round.
            canvas.Draw.DrawRoundedRect({badgeCentre - badgeSize * 0.5f, badgeSize}, badgeSize.y * 0.5f,
                                        style);
            style.order = BadgeOrder + 1;
            style.color = ToBytes(Faded({1.0f, 1.0f, 1.0f, 1.0f}, alpha));
            canvas.Draw.DrawText(AmountText(), {badgeCentre - badgeSize * 0.5f, badgeSize},
                                 AmountStyle(0.24f * lossy), style);
        }
    }

    // Tested apart from the dome, so the icon can be drawn while the shield is down.
    const float iconScale = _iconWidget.Scale() * canvas.BuildingScale;
    if (_iconWidget.IsObjectActive() && _iconWidget.Alpha() > 0.0f && iconScale > 0.0f) {
        // A round badge at the building's lower left with a shield outline on it.
        const float iconRadius = 0.18f * lossy * iconScale;
        const glm::vec2 iconCentre = _building.Position2D() + glm::vec2(-0.5f, -0.5f) * lossy;
        const float iconAlpha = _iconWidget.Alpha();
        style.order = IconOrder;
        style.color = ToBytes(Faded(BadgeColor, iconAlpha));
        canvas.Draw.DrawCircle(iconCentre, iconRadius, style);
        style.order = IconOrder + 1;
        style.color = ToBytes(Faded(SteelBlue, iconAlpha));
        canvas.Draw.DrawRing(iconCentre, iconRadius, iconRadius * 0.14f, style);
        // The unit for the outline's corners. The farthest lie about 1.1 units out, roughly 0.6 of
        // the badge's radius, and so stay inside its ring.
        const float s = iconRadius * 0.55f;
        const std::array<glm::vec2, 6> outline = {
            iconCentre + glm::vec2(-0.8f, 0.75f) * s, iconCentre + glm::vec2(0.0f, 1.0f) * s,
            iconCentre + glm::vec2(0.8f, 0.75f) * s,  iconCentre + glm::vec2(0.7f, -0.2f) * s,
            iconCentre + glm::vec2(0.0f, -1.0f) * s,  iconCentre + glm::vec2(-0.7f, -0.2f) * s,
        };
        style.order = IconOrder + 2;
        style.color = ToBytes(Faded(SteelBlueLight, iconAlpha));
        canvas.Draw.DrawPolyline(outline, iconRadius * 0.16f, style, true);
    }
}

}  // namespace brevok::Gameplays::BattleMechanics
