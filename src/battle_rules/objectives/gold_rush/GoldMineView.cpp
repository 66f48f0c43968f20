/*
 * Draws a mine in place of a building's sprite and runs its sparkle emitter. Construct supplies
 * the services, Awake applies the authored particle settings, and Attach ties the view to one
 * building until Detach. While attached, the style container registered with the building's skin
 * setter supplies the owner's colours. Each frame Update advances the particles and LateUpdate
 * submits the mine and then the particles; the emitter's emitting state also decides whether the
 * gold glints.
 */
#include "battle_rules/objectives/gold_rush/GoldMineView.h"

#include <algorithm>
#include <cmath>

#include <glm/vec4.hpp>

#include "battle/buildings/Building.h"
#include "battle/camera/CameraController_v2.h"
#include "battle/views/BuildingStyleContainer.h"
#include "battle/views/BuildingView.h"
#include "battle/views/BuildingViewsRegistry.h"
#include "battle/views/LinearColor.h"
#include "platform/core/Clock.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/DrawQueue.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

// In the orders of the building's own picture, so the counter and the bar still draw over the mine.
constexpr int RimOrder = 3;
constexpr int PitOrder = 4;
constexpr int GoldOrder = 5;
constexpr int RingOrder = 6;
// Used with the effects layer, while the four orders above go with the buildings layer.
constexpr int ParticlesOrder = 20;

// Template values are clamped here: at least one particle and no negative rate. The two colour
// keys differ only in alpha, so a sparkle fades without changing hue.
platform::ParticleSettings SparkleSettings(int maxCount, float rate, platform::Color color) {
    platform::ParticleSettings settings;
    settings.maxParticles = std::max(maxCount, 1);
    settings.rate = std::max(rate, 0.0f);
    settings.lifetime = {0.6f, 1.0f};
    settings.startSize = {0.1f, 0.2f};
    settings.startSpeed = {0.6f, 1.2f};
    settings.direction = 90.0f;
    settings.spread = 70.0f;
    settings.spawnRadius = 0.25f;
    settings.startColor = color;
    settings.colorOverLife.keys = {{0.0f, platform::Colors::White},
                                   {1.0f, platform::Color{255, 255, 255, 0}}};
    settings.sizeOverLife.keys = {{0.0f, 1.0f}, {1.0f, 0.4f}};
    return settings;
}

glm::vec4 Mix(const glm::vec4& from, const glm::vec4& to, float t) {
    return from + (to - from) * t;
}

// Multiplies, so a colour that is already translucent keeps its own share of the fade.
glm::vec4 WithAlpha(glm::vec4 color, float alpha) {
    color.a *= alpha;
    return color;
}

}  // namespace

void GoldMineView::Register(platform::ComponentRegistry& registry,
                            platform::di::ComponentInjectors& injectors) {
    injectors.Register<GoldMineView>(registry, "GoldMineView")
        .Field("_colorizeParticle", &GoldMineView::_colorizeParticle)
        .Field("_mineSize", &GoldMineView::_mineSize)
        .Field("_goldColor", &GoldMineView::_goldColor)
        .Field("_particleColor", &GoldMineView::_particleColor)
        .Field("_particleRate", &GoldMineView::_particleRate)
        .Field("_particleMaxCount", &GoldMineView::_particleMaxCount);
}

// The emitter exists from construction on, so the other methods use it without a null check. These
// settings hold until Awake replaces them.
GoldMineView::GoldMineView()
    : _miningParticle(std::make_unique<platform::ParticleEmitter>(SparkleSettings(24, 6.0f, {}))) {}

// Defined here, where BuildingStyleContainer is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
GoldMineView::~GoldMineView() = default;

void GoldMineView::Construct(platform::TweenManager& tweens, platform::FrameLoop& loop,
                             platform::DrawQueue* draw, platform::SortingLayers* layers,
                             BuildingViewsRegistry* buildingViews, CameraController_v2* camera) {
    _loop = &loop;
    _draw = draw;
    _buildingViews = buildingViews;
    _camera = camera;
    if (layers != nullptr) {
        _buildingsLayer = layers->Define("BattleBuildings");
        _effectsLayer = layers->Define("BattleEffects");
    }
    // Made here because it needs the tweens. Attach registers a container only if Construct ran
    // before it.
    _styleContainer = std::make_unique<BuildingStyleContainer>(tweens);
}

void GoldMineView::Awake() {
    // Replaces the whole settings, start colour included, so an owner's tint has to be applied
    // after this.
    _miningParticle->Settings() = SparkleSettings(_particleMaxCount, _particleRate, _particleColor);
}

BuildingView* GoldMineView::ViewOf(const Building& building) const {
    return _buildingViews != nullptr ? _buildingViews->ViewOf(building) : nullptr;
}

void GoldMineView::Attach(Building& building) {
    // Also taken when the same building is attached again, so the container is not registered
    // twice.
    if (_building != nullptr) {
        Detach();
    }
    // Kept as a plain pointer that drawing and Detach read, so the building must outlive the
    // attachment.
    _building = &building;
    GetTransform().SetPosition(building.Position2D());
    if (BuildingView* view = ViewOf(building)) {
        if (_styleContainer != nullptr) {
            view->SkinSetter().RegisterStyleContainer(*_styleContainer);
        }
        view->SkinSetter().SetBuildingSpriteVisible(false);
        view->SkinSetter().RefreshVisualState();
    }
    if (_colorizeParticle) {
        ColorizeParticle();
    }
}

void GoldMineView::Detach() {
    // Done before the check, so the sparkles are cleared even when nothing is attached.
    DeactivateMining(true);
    if (_building == nullptr) {
        return;
    }
    if (BuildingView* view = ViewOf(*_building)) {
        if (_styleContainer != nullptr) {
            view->SkinSetter().UnregisterStyleContainer(*_styleContainer);
        }
        view->SkinSetter().SetBuildingSpriteVisible(true);
        view->SkinSetter().RefreshVisualState();
    }
    _building = nullptr;
}

void GoldMineView::ColorizeParticle() {
    if (_building == nullptr) {
        return;
    }
    // Without a view the start colour stays as it was.
    if (const BuildingView* view = ViewOf(*_building)) {
        _miningParticle->Settings().startColor = view->SkinSetter().CurrentColorPalette().Base.Color;
    }
}

void GoldMineView::ActivateMining() {
    // Read again at each start, since the owner's palette may have changed since Attach. The skin
    // must already show the new owner by then.
    if (_colorizeParticle) {
        ColorizeParticle();
    }
    if (_building != nullptr) {
        _miningParticle->SetPosition(_building->Position2D());
    }
    _miningParticle->Play();
}

void GoldMineView::DeactivateMining(bool clear) {
    if (clear) {
        _miningParticle->Clear();
    } else {
        _miningParticle->Stop();
    }
}

void GoldMineView::ApplyMiningState(app::PlayerType owner) {
    // Stopping first lets a change between two players restart the emitter in the new colour,
    // while a change to Neutral just leaves it stopped.
    DeactivateMining(false);
    if (owner != app::PlayerType::Neutral) {
        ActivateMining();
    }
}

void GoldMineView::Update() {
    const float dt = _loop != nullptr ? _loop->GetClock().DeltaTime() : 0.0f;
    // Runs whether or not the mine is worked, so sparkles in the air finish their life after a
    // stop. Without a loop the step is 0 and they stand still.
    _miningParticle->Update(dt);
}

void GoldMineView::LateUpdate() {
    Draw();
}

void GoldMineView::Draw() {
    if (_draw == nullptr) {
        return;
    }
    const bool inView = _camera == nullptr || _camera->AreBuildingsVisible();
    if (_building != nullptr && inView) {
        const BuildingView* view = ViewOf(*_building);
        // A building without a view counts as visible and is drawn at plain scale and full alpha.
        if (view == nullptr || view->IsVisible()) {
            DrawMine(*_building, view);
        }
    }
    // Outside the visibility checks, so sparkles are submitted even when the mine itself is not
    // drawn.
    platform::DrawStyle style;
    style.layer = _effectsLayer;
    style.order = ParticlesOrder;
    _miningParticle->Submit(*_draw, style);
}

void GoldMineView::DrawMine(const Building& building, const BuildingView* view) {
    float scale = 1.0f;
    glm::vec2 centre = building.Position2D();
    float alpha = 1.0f;
    if (view != nullptr) {
        // Follows the skin's scale, the animation and the appear effect, so the mine moves and
        // grows like the sprite it replaces.
        scale = view->SkinSetter().CurrentScale() * view->Animations().Scale() * view->AppearScale();
        centre += view->Animations().Offset();
        alpha = view->SkinSetter().CurrentColor().a;
    }
    // With every factor at 1 the radius is 0.62, the pit 0.53 and the ring about 0.08 thick. An
    // authored size of 0 or less draws nothing.
    const float radius = building.LossyScale() * 0.62f * scale * _mineSize;
    if (radius <= 0.0f) {
        return;
    }
    const glm::vec4 area = _styleContainer ? _styleContainer->ColorOf(BuildingStyleContainer::Slot::Area)
                                           : glm::vec4(0.6f, 0.6f, 0.6f, 1.0f);
    const glm::vec4 base = _styleContainer ? _styleContainer->ColorOf(BuildingStyleContainer::Slot::Base)
                                           : glm::vec4(0.8f, 0.8f, 0.8f, 1.0f);
    const glm::vec4 black{0.0f, 0.0f, 0.0f, 1.0f};
    const glm::vec4 gold = ToLinear(_goldColor);
    platform::DrawStyle style;
    style.layer = _buildingsLayer;

    // The pit: a dark rim, the owner's ground inside it, and the owner's ring around.
    style.order = RimOrder;
    // Mixing 0.55 towards black keeps 45 % of the area colour for the rim; the pit's 0.3 keeps 70
    // %, so it looks lighter.
    style.color = ToBytes(WithAlpha(Mix(area, black, 0.55f), alpha));
    _draw->DrawCircle(centre, radius, style);
    style.order = PitOrder;
    style.color = ToBytes(WithAlpha(Mix(area, black, 0.3f), alpha));
    _draw->DrawCircle(centre, radius * 0.86f, style);
    style.order = RingOrder;
    style.color = ToBytes(WithAlpha(base, alpha));
    _draw->DrawRing(centre, radius, radius * 0.13f, style);

    // A heap of nuggets in the pit, catching light while the mine is worked.
    const bool mining = _miningParticle->IsEmitting();
    const float time = _loop != nullptr ? static_cast<float>(_loop->GetClock().Time()) : 0.0f;
    // Offsets and sizes are fractions of the radius. The farthest nugget edge lies at about 0.63,
    // inside the pit's 0.86.
    const glm::vec2 nuggets[] = {{-0.28f, -0.18f}, {0.26f, -0.2f}, {0.0f, 0.12f}};
    const float sizes[] = {0.3f, 0.28f, 0.34f};
    style.order = GoldOrder;
    for (int i = 0; i < 3; ++i) {
        // Swings between 0 and 1 about every 1.26 s, with each nugget roughly a third of a cycle
        // apart. The highlight's mix towards white thus runs from 0.15 to 0.5, and stays at 0.15
        // when idle.
        const float glint =
            mining ? 0.5f + 0.5f * std::sin(time * 5.0f + static_cast<float>(i) * 2.1f) : 0.0f;
        const glm::vec2 at = centre + nuggets[i] * radius;
        style.color = ToBytes(WithAlpha(Mix(gold, black, 0.25f), alpha));
        _draw->DrawCircle(at, radius * sizes[i], style);
        style.color = ToBytes(WithAlpha(Mix(gold, glm::vec4(1.0f), 0.15f + 0.35f * glint), alpha));
        _draw->DrawCircle(at + glm::vec2(-0.06f, 0.06f) * radius, radius * sizes[i] * 0.72f, style);
    }
}

}  // namespace brevok::Gameplays::CombatObjectives
