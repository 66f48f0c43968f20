/*
 * Advances and draws the battle world once per late tick, with circles, rings, rounded bars,
 * polylines and text in place of sprites. LateTick first moves the building views, fighter views
 * and effects forward, then Draw submits the background, buildings, fighters and effects, each on
 * its own sorting layer. Within a layer the order number decides what covers what, so the orders
 * used across the drawing methods form one stack that has to stay consistent. The renderer reads
 * game and view state without deciding any of it; what it keeps between frames is its layers, the
 * counter's text style and scratch lists refilled on each draw.
 */
#include "battle/views/BattleWorldRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/buildings/Building.h"
#include "battle/camera/CameraController_v2.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/views/BuildingView.h"
#include "battle/views/BuildingViewsRegistry.h"
#include "battle/views/CapitalCrownView.h"
#include "battle/views/FighterView.h"
#include "battle/views/FighterViewsSystem.h"
#include "battle/views/FightersFXManager.h"
#include "battle/views/LinearColor.h"
#include "platform/core/Clock.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/DrawQueue.h"

namespace brevok::Gameplays {
namespace {

constexpr platform::Color Background{26, 34, 52, 255};
constexpr platform::Color BackgroundGlow{38, 50, 74, 255};
// World units, before the fighter's own scale and its view's multiplier.
constexpr float FighterRadius = 0.15f;
// A fighter under a skill wears a halo per overlay, in the overlay's colour, one ring wider each.
constexpr std::array<platform::Color, 4> OverlayHalos{{
    {230, 60, 50, 170},    // berserker
    {140, 20, 20, 170},    // carnage
    {255, 215, 80, 170},   // speed-up
    {140, 220, 255, 200},  // freeze
}};

glm::vec4 Lighter(const glm::vec4& color, float amount) {
    return {color.r + (1.0f - color.r) * amount, color.g + (1.0f - color.g) * amount,
            color.b + (1.0f - color.b) * amount, color.a};
}

glm::vec4 Darker(const glm::vec4& color, float amount) {
    return {color.r * (1.0f - amount), color.g * (1.0f - amount), color.b * (1.0f - amount), color.a};
}

// Multiplies the alpha rather than replacing it, so fades combine: 0.5 scaled by 0.9 gives 0.45.
glm::vec4 WithAlpha(glm::vec4 color, float alpha) {
    color.a *= alpha;
    return color;
}

// Linear colours for the building effects; a type without a case of its own is drawn white.
glm::vec4 EffectColor(EBuildingEffectType type) {
    switch (type) {
        case EBuildingEffectType::LEADER_INVINCIBILITY:
            return {1.0f, 0.9f, 0.45f, 1.0f};
        case EBuildingEffectType::LEADER_FREEZE:
            return {0.6f, 0.9f, 1.0f, 1.0f};
        case EBuildingEffectType::LEADER_POISON:
            return {0.55f, 0.9f, 0.35f, 1.0f};
        case EBuildingEffectType::IRON_DEFENCE:
            return {0.75f, 0.78f, 0.85f, 1.0f};
        case EBuildingEffectType::OVERFLOW:
            return {1.0f, 0.55f, 0.3f, 1.0f};
        case EBuildingEffectType::CARNAGE:
            return {0.95f, 0.25f, 0.25f, 1.0f};
        default:
            return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

}  // namespace

BattleWorldRenderer::BattleWorldRenderer(platform::DrawQueue& draw, platform::SortingLayers& layers,
                                         platform::FrameLoop& loop, ILevelController& levelController,
                                         CameraController_v2* camera, FightersSpawner& spawner,
                                         FighterViewsSystem& fighterViews, FightersFXManager& effects,
                                         ISkinsManager& skinsManager, BuildingViewsRegistry& buildingViews)
    : _draw(draw),
      _loop(loop),
      _clock(loop.GetClock()),
      _levelController(levelController),
      _camera(camera),
      _spawner(spawner),
      _fighterViews(fighterViews),
      _effects(effects),
      _skinsManager(skinsManager),
      _buildingViews(buildingViews) {
    // Defined at set-up, before the UI's layer, so the world draws under the interface.
    _backgroundLayer = layers.Define("BattleBackground");
    // Layers stack in the order they are defined, so fighters pass over buildings and effects
    // cover both.
    _buildingsLayer = layers.Define("BattleBuildings");
    _fightersLayer = layers.Define("BattleFighters");
    _effectsLayer = layers.Define("BattleEffects");
    // A base style for a building of scale 1. DrawBuilding copies it and sets the size and outline
    // width from the building's scale.
    _counterStyle.size = 0.5f;
    _counterStyle.bold = true;
    _counterStyle.align = platform::TextAlign::Center;
    _counterStyle.verticalAlign = platform::TextVerticalAlign::Middle;
    _counterStyle.wrap = false;
    _counterStyle.rich = false;
    _counterStyle.outlineWidth = 0.04f;
    _counterStyle.outlineColor = platform::Color{10, 14, 24, 200};
    _draw.SetClearColor(Background);
}

// State is advanced before Draw, so the picture shows this frame's animation and positions, not
// the last one's. Without a current level the building step is skipped, while fighters and effects
// still run.
void BattleWorldRenderer::LateTick() {
    const float dt = _clock.DeltaTime();
    if (LevelInfo* level = _levelController.CurrentLevel()) {
        for (Building* building : level->CurrentBuildings()) {
            if (BuildingView* view = _buildingViews.ViewOf(*building)) {
                view->Update(dt);
            }
        }
    }
    // DrawFighters interpolates by the same fraction, which keeps anything attached to a fighter
    // view in line with the drawn body.
    _fighterViews.SyncPositions(_loop.FixedStepFraction());
    _effects.Update(dt);
    Draw();
}

void BattleWorldRenderer::Draw() {
    DrawBackground();
    LevelInfo* level = _levelController.CurrentLevel();
    // A null camera counts as buildings being visible. When the camera hides them, only the
    // buildings are left out; fighters and effects are still drawn.
    if (level && (!_camera || _camera->AreBuildingsVisible())) {
        for (Building* building : level->CurrentBuildings()) {
            if (const BuildingView* view = _buildingViews.ViewOf(*building); view && view->IsVisible()) {
                DrawBuilding(*view);
            }
        }
    }
    DrawFighters();
    platform::DrawStyle effects;
    effects.layer = _effectsLayer;
    _effects.Submit(_draw, effects);
}

void BattleWorldRenderer::DrawBackground() {
    const platform::Camera& camera = _draw.MainCamera();
    const glm::vec2 size = camera.ViewSize();
    const glm::vec2 centre = camera.Position();
    platform::DrawStyle style;
    style.layer = _backgroundLayer;
    // The clear colour is the field; a soft light in its middle and a faint dotted grid give it depth.
    const float radius = std::max(size.x, size.y) * 0.55f;
    style.order = 1;
    style.color = ToBytes(WithAlpha(ToLinear(BackgroundGlow), 0.45f));
    _draw.DrawCircle(centre, radius, style);
    style.order = 10;
    style.color = platform::Colors::White;
    const float step = 1.25f;
    // Snapping the start to a multiple of the step pins the dots to the world, so they do not
    // slide along with the camera. With centre 3 and width 10, -7 / 1.25 = -5.6 floors to -6,
    // giving a start of -7.5. The loops cover a full view size to each side of the centre, twice
    // what is visible.
    const float left = std::floor((centre.x - size.x) / step) * step;
    const float bottom = std::floor((centre.y - size.y) / step) * step;
    _dots.clear();
    for (float x = left; x <= centre.x + size.x; x += step) {
        for (float y = bottom; y <= centre.y + size.y; y += step) {
            _dots.push_back({{x, y}, 0.035f, platform::Color{255, 255, 255, 10}});
        }
    }
    _draw.DrawCircles(_dots, style);
}

// Sizes hang on one radius, so the parts grow and shrink together. Orders run from 0 for the
// shadow to 14 for the crown's gems and are shared by all buildings on the layer. The view must
// have a building, as the pointer is dereferenced unchecked.
void BattleWorldRenderer::DrawBuilding(const BuildingView& view) {
    const Building& building = *view.GetBuilding();
    const BuildingSkinSetter& skin = view.SkinSetter();
    const ColorPalette& palette = skin.CurrentColorPalette();
    const glm::vec4 owner = ToLinear(palette.Base.Color);
    const glm::vec4 body = ToLinear(skin.BackRenderer().DrawColor());
    // The skin's scale, the running animation and the appearing growth multiply: 1, 1.1 and 0.5
    // give 0.55, so a building of lossy scale 1 gets a radius of about 0.34.
    const float scale = skin.CurrentScale() * view.Animations().Scale() * view.AppearScale();
    const float radius = building.LossyScale() * 0.62f * scale;
    // A building scaled down to nothing draws no part at all, including its number and status
    // marker.
    if (radius <= 0.0f) {
        return;
    }
    const glm::vec2 centre = building.Position2D() + view.Animations().Offset();
    // The body's own alpha also fades the shadow, disc and fill bar; effects, selection, aim and
    // status bring their own.
    const float alpha = body.a;
    platform::DrawStyle style;
    style.layer = _buildingsLayer;

    style.order = 0;
    style.color = ToBytes({0.0f, 0.0f, 0.0f, 0.28f * alpha});
    _draw.DrawCircle(centre + glm::vec2(0.05f, -0.09f) * building.LossyScale(), radius * 1.04f, style);

    for (const BuildingView::LiveEffect& effect : view.Effects()) {
        const glm::vec4 color = EffectColor(effect.Type);
        style.order = 1;
        if (effect.IsOneShot) {
            // The ring widens from 1 to 1.8 times its starting size as Age reaches OneShotSeconds;
            // halfway it is at 1.4, or 1.68 disc radii.
            const float grow = 1.0f + effect.Age / BuildingView::OneShotSeconds * 0.8f;
            style.color = ToBytes(WithAlpha(color, effect.Alpha * 0.8f));
            _draw.DrawRing(centre, radius * 1.2f * grow, radius * 0.08f, style);
        } else {
            // A wave between 0 and 1 that moves the glow's strength between 0.25 and 0.40. It runs
            // on the shared clock, not the effect's age, so lasting effects on different buildings
            // pulse together.
            const float pulse = 0.5f + 0.5f * std::sin(static_cast<float>(_clock.Time()) * 4.0f);
            style.color = ToBytes(WithAlpha(color, effect.Alpha * (0.25f + 0.15f * pulse)));
            _draw.DrawCircle(centre, radius * 1.32f, style);
            style.color = ToBytes(WithAlpha(color, effect.Alpha * 0.9f));
            _draw.DrawRing(centre, radius * 1.3f, radius * 0.06f, style);
        }
    }

    if (view.SelectionAlpha() > 0.0f) {
        style.order = 2;
        style.color = ToBytes(WithAlpha(Lighter(owner, 0.5f), view.SelectionAlpha() * 0.9f));
        _draw.DrawRing(centre, radius * 1.22f, radius * 0.1f, style);
    }
    if (view.AimAlpha() > 0.0f) {
        style.order = 2;
        // An allied target is ringed in a light shade of its owner's colour, any other in red.
        const glm::vec4 aim = view.IsAimAllied() ? Lighter(owner, 0.5f) : glm::vec4(1.0f, 0.35f, 0.3f, 1.0f);
        style.color = ToBytes(WithAlpha(aim, view.AimAlpha() * 0.9f));
        _draw.DrawRing(centre, radius * 1.28f, radius * 0.07f, style);
    }

    // The disc: the fullness colour, a darker rim for the shading and a soft light at the top left.
    // A decoration that stands in for the picture draws its own in these orders.
    if (skin.IsBuildingSpriteVisible()) {
        style.order = 3;
        style.color = ToBytes(Darker(body, 0.25f));
        _draw.DrawCircle(centre, radius, style);
        style.order = 4;
        style.color = ToBytes(body);
        // The shift is 0.05 of the radius and the disc 0.9, so it reaches 0.95 at most and stays
        // inside the dark one. The rim left showing is 0.05 wide at the upper left and 0.15 at the
        // lower right.
        _draw.DrawCircle(centre + glm::vec2(-0.03f, 0.04f) * radius, radius * 0.9f, style);
        style.order = 5;
        style.color = ToBytes({1.0f, 1.0f, 1.0f, 0.16f * alpha});
        _draw.DrawCircle(centre + glm::vec2(-0.28f, 0.3f) * radius, radius * 0.42f, style);
        style.order = 6;
        style.color = ToBytes(WithAlpha(owner, alpha));
        _draw.DrawRing(centre, radius, radius * 0.13f, style);
    }

    if (const CapitalCrownView* crown = view.Crown(); crown && crown->IsVisible()) {
        // Passing the disc's scale lets the crown bounce and appear together with it.
        DrawCrown(*crown, centre, scale);
    }

    const PopulationCounterView& counter = view.Counter();
    // This return also skips the status marker further down. An inactive building goes on even
    // when its counter's container is hidden.
    if (!counter.IsContainerShown() && building.IsActive()) {
        return;
    }
    // The fill bar under the disc.
    const glm::vec2 barSize{radius * 1.3f, radius * 0.16f};
    // The lower left corner. For radius 1 the bar is 1.3 by 0.16 and spans -1.256 to -1.096 below
    // the centre, leaving a gap of about 0.1 under the disc.
    const glm::vec2 barMin = centre + glm::vec2(-barSize.x * 0.5f, -radius - barSize.y * 1.6f);
    style.order = 7;
    style.color = ToBytes({0.05f, 0.07f, 0.12f, 0.75f * alpha});
    _draw.DrawRoundedRect({barMin - glm::vec2(0.02f), barSize + glm::vec2(0.04f)}, barSize.y, style);
    // A full population fills the bar completely, whatever value the counter holds at the moment.
    const float fill = building.GetPopulation().IsFull() ? 1.0f : counter.Fill();
    if (fill > 0.0f) {
        style.order = 8;
        style.color = ToBytes(WithAlpha(Lighter(owner, 0.15f), alpha));
        // The left end stays fixed and only the width follows the fill.
        _draw.DrawRoundedRect({barMin, {barSize.x * fill, barSize.y}}, barSize.y * 0.5f, style);
    }

    // The number and the fog share this order, so the fog must be submitted after the number to
    // cover it, and the question mark after the cloud.
    style.order = 9;
    if (counter.TextAlpha() > 0.0f) {
        // The number keeps at least half of its own opacity while the body fades: a body alpha of
        // 0.2 counts as 0.5 here.
        style.color = ToBytes({1.0f, 1.0f, 1.0f, counter.TextAlpha() * std::max(alpha, 0.5f)});
        platform::TextStyle text = _counterStyle;
        // Taken from the building's scale alone, so the digits keep their size while the disc
        // bounces; only the box around them follows the radius.
        text.size = 0.5f * building.LossyScale();
        text.outlineWidth = 0.04f * building.LossyScale();
        _draw.DrawText(counter.Text(), {centre - glm::vec2(radius, radius * 0.5f), {radius * 2.0f, radius}},
                       text, style);
    }
    if (const float fog = counter.FogAlpha(); fog > 0.0f) {
        // The fog: a grey cloud over the number, with a question mark on it.
        style.color = ToBytes({0.62f, 0.66f, 0.74f, 0.8f * fog});
        _draw.DrawCircle(centre + glm::vec2(-0.3f, -0.05f) * radius, radius * 0.42f, style);
        _draw.DrawCircle(centre + glm::vec2(0.3f, -0.05f) * radius, radius * 0.42f, style);
        _draw.DrawCircle(centre + glm::vec2(0.0f, 0.15f) * radius, radius * 0.5f, style);
        style.color = ToBytes({1.0f, 1.0f, 1.0f, 0.8f * fog});
        platform::TextStyle text = _counterStyle;
        text.size = 0.5f * building.LossyScale();
        _draw.DrawText("?", {centre - glm::vec2(radius, radius * 0.5f), {radius * 2.0f, radius}}, text,
                       style);
    }

    const PopulationStatusView& status = view.Status();
    if (status.Alpha() > 0.0f) {
        // Up and to the right by 0.78 radii each way, about 1.1 radii from the centre, so the
        // marker sits on the disc's edge.
        const glm::vec2 marker = centre + glm::vec2(radius * 0.78f, radius * 0.78f);
        const float size = radius * 0.2f;
        style.order = 10;
        style.color = ToBytes({0.05f, 0.07f, 0.12f, 0.85f * status.Alpha()});
        _draw.DrawCircle(marker, size * 1.25f, style);
        style.order = 11;
        style.color = ToBytes({1.0f, 1.0f, 1.0f, status.Alpha()});
        using State = PopulationStatusView::EAnimationState;
        if (status.CurrentState() == State::PAUSE) {
            _draw.DrawRoundedRect(
                {marker + glm::vec2(-size * 0.55f, -size * 0.6f), {size * 0.35f, size * 1.2f}}, 0.0f, style);
            _draw.DrawRoundedRect(
                {marker + glm::vec2(size * 0.2f, -size * 0.6f), {size * 0.35f, size * 1.2f}}, 0.0f, style);
        } else {
            // Any state other than PAUSE or NEGATIVE gets the upward arrow. A direction of -1
            // mirrors the heights, putting the tip at 0.45 of the size below the marker's centre.
            const float direction = status.CurrentState() == State::NEGATIVE ? -1.0f : 1.0f;
            const glm::vec2 arrow[] = {marker + glm::vec2(-size * 0.6f, -size * 0.3f * direction),
                                       marker + glm::vec2(0.0f, size * 0.45f * direction),
                                       marker + glm::vec2(size * 0.6f, -size * 0.3f * direction)};
            _draw.DrawPolyline(arrow, size * 0.35f, style);
        }
    }
}

// The bump scales both the crown's size and its distance from the centre, so it keeps its place on
// the disc during a bounce.
void BattleWorldRenderer::DrawCrown(const CapitalCrownView& crown, glm::vec2 buildingCentre, float bump) {
    const float size = 0.32f * crown.Scale() * bump;
    const glm::vec2 base = buildingCentre + crown.LocalPosition() * crown.Scale() * bump;
    const BuildingStyleContainer& style = crown.StyleContainer();
    platform::DrawStyle draw;
    draw.layer = _buildingsLayer;
    draw.order = 12;
    // A band with three points, outlined dark so it reads on any owner colour.
    const glm::vec2 outline[] = {base + glm::vec2(-size, 0.0f),
                                 base + glm::vec2(-size, size * 0.9f),
                                 base + glm::vec2(-size * 0.5f, size * 0.45f),
                                 base + glm::vec2(0.0f, size * 1.1f),
                                 base + glm::vec2(size * 0.5f, size * 0.45f),
                                 base + glm::vec2(size, size * 0.9f),
                                 base + glm::vec2(size, 0.0f)};
    draw.color = platform::Color{20, 20, 28, 220};
    _draw.DrawPolyline(outline, size * 0.42f, draw, true);
    draw.order = 13;
    draw.color = ToBytes(Lighter(style.ColorOf(BuildingStyleContainer::Slot::Base), 0.2f));
    // The same path in a thinner line, which leaves a dark edge of 0.09 of the size on either
    // side.
    _draw.DrawPolyline(outline, size * 0.24f, draw, true);
    draw.order = 14;
    draw.color = ToBytes(style.ColorOf(BuildingStyleContainer::Slot::SpecialLight));
    // These indices are the three upper tips of the outline; reordering its points would move the
    // gems.
    for (const glm::vec2 gem : {outline[1], outline[3], outline[5]}) {
        _draw.DrawCircle(gem, size * 0.16f, draw);
    }
}

// Columns of the store share a row index, so one row describes one fighter. The loop only fills
// the circle lists; drawing happens afterwards in batches.
void BattleWorldRenderer::DrawFighters() {
    const FighterStore& store = _spawner.Store();
    const auto fighters = store.Column<FighterColumn::TheFighter>();
    const auto positions = store.Column<FighterColumn::Position>();
    const auto previousPositions = store.Column<FighterColumn::PreviousPosition>();
    // Between the last two steps, by the time past the last one, so motion is smooth at any frame rate.
    const float blend = _loop.FixedStepFraction();
    const auto destinations = store.Column<FighterColumn::Destination>();
    const float pixelsPerUnit = _draw.MainCamera().PixelsPerUnit();
    _bodies.clear();
    _noses.clear();
    _halos.clear();
    for (std::size_t row = 0; row < store.Size(); ++row) {
        const Fighter* fighter = fighters[row];
        // A row may hold no fighter and is passed over.
        if (!fighter) {
            continue;
        }
        const FighterView* view = _fighterViews.ViewOf(*fighter);
        // A fighter without a view is still drawn, in its owner's base skin colour, at plain scale
        // and without halos. Only a view whose renderer is disabled hides it.
        glm::vec4 color =
            view ? view->Color()
                 : ToLinear(_skinsManager.GetColorDataByPlayer(fighter->Owner()).ColorPalette.Base.Color);
        if (view && !view->IsRendererEnabled()) {
            continue;
        }
        const float radius = FighterRadius * fighter->Scale() * (view ? view->ScaleMultiplier() : 1.0f);
        // With a blend of 0.25, a step from 2.0 to 2.4 is drawn at 2.1.
        const glm::vec2 position = previousPositions[row] + (positions[row] - previousPositions[row]) * blend;
        glm::vec2 heading = destinations[row] - position;
        const float length = std::sqrt(heading.x * heading.x + heading.y * heading.y);
        // Close to its destination the direction has almost no length; pointing up avoids dividing
        // by nearly zero.
        heading = length > 1e-4f ? heading / length : glm::vec2(0.0f, 1.0f);
        // A body with a light nose ahead shows where it heads; below a few pixels the nose goes.
        _bodies.push_back({position, radius, ToBytes(color)});
        if (view) {
            float halo = radius * 1.6f;
            for (std::size_t overlay = 0; overlay < OverlayHalos.size(); ++overlay) {
                // The index is cast straight to the overlay enum, so OverlayHalos must keep that
                // enum's order. Only shown overlays widen the next halo: the first and last alone
                // give 1.6 and 1.95 radii, with no gap for the two between.
                if (view->IsOverlayShown(static_cast<FighterView::Overlay>(overlay))) {
                    _halos.push_back({position, halo, OverlayHalos[overlay]});
                    halo += radius * 0.35f;
                }
            }
        }
        // At the base radius of 0.15 the nose appears from 20 pixels per unit upwards.
        if (radius * pixelsPerUnit >= 3.0f) {
            _noses.push_back(
                {position + heading * radius * 0.45f, radius * 0.45f, ToBytes(Lighter(color, 0.55f))});
        }
    }
    // Every body under every nose, as two commands for the whole crowd.
    platform::DrawStyle style;
    style.layer = _fightersLayer;
    // Halos lie beneath the bodies, so just the part reaching past a body is seen, as a ring.
    style.order = 0;
    // Wider halos first, so each ring shows around the one inside it.
    std::reverse(_halos.begin(), _halos.end());
    _draw.DrawCircles(_halos, style);
    style.order = 1;
    _draw.DrawCircles(_bodies, style);
    style.order = 2;
    _draw.DrawCircles(_noses, style);
}

}  // namespace brevok::Gameplays
