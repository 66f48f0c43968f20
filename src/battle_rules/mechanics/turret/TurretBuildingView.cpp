#include "battle_rules/mechanics/turret/TurretBuildingView.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include "battle/buildings/Building.h"
#include "battle/stats/ISkinsManager.h"
#include "battle_rules/mechanics/helpers/TransformsHelper.h"
#include "platform/render/DrawQueue.h"
#include "platform/tween/TweenManager.h"
#include "services/audio/AudioWrapper.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

// The building's disc is this many times its world scale wide (as the building's own view draws it).
constexpr float DiscRadius = 0.62f;
// The barrel runs from inside the rim out past it; the ray starts at its tip.
constexpr float BarrelInner = 0.55f;
constexpr float BarrelOuter = 1.38f;
constexpr float BarrelWidth = 0.2f;
constexpr float RayWidth = 0.09f;
constexpr int BaseOrder = 22;

// The signed shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to) {
    float difference = std::fmod(to - from, 360.0f);
    if (difference < 0.0f) {
        difference += 360.0f;
    }
    return difference > 180.0f ? difference - 360.0f : difference;
}

glm::vec2 Direction(float degrees) {
    const float radians = degrees * 0.017453292f;
    return {std::cos(radians), std::sin(radians)};
}

glm::vec4 ToUnit(platform::Color color) {
    return glm::vec4(color.r, color.g, color.b, color.a) / 255.0f;
}

platform::Color ToBytes(glm::vec4 color) {
    const glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return platform::Color::Rgb(static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                                static_cast<std::uint8_t>(c.b), static_cast<std::uint8_t>(c.a));
}

// The owner's colour from its skin, or a plain one per owner where no skins are loaded.
glm::vec4 OwnerColor(ISkinsManager* skins, app::PlayerType owner) {
    if (skins && skins->IsInitialized()) {
        return ToUnit(skins->GetColorDataByPlayer(owner).ColorPalette.Base.Color);
    }
    static constexpr glm::vec4 Fallback[] = {
        {0.62f, 0.62f, 0.62f, 1.0f}, {0.25f, 0.55f, 1.0f, 1.0f}, {0.95f, 0.3f, 0.3f, 1.0f},
        {0.35f, 0.8f, 0.35f, 1.0f},  {0.95f, 0.8f, 0.25f, 1.0f}, {0.7f, 0.4f, 0.9f, 1.0f},
        {0.3f, 0.85f, 0.85f, 1.0f},  {1.0f, 0.55f, 0.2f, 1.0f},  {0.9f, 0.45f, 0.7f, 1.0f}};
    const auto index = static_cast<std::size_t>(owner);
    return index < std::size(Fallback) ? Fallback[index] : Fallback[0];
}

}  // namespace

TurretBuildingView::TurretBuildingView(const TurretBuildingConfig& config, MechanicViewContext& context,
                                       Building& building)
    : _config(config),
      _context(context),
      _building(building),
      _zoneView(config.Zone, {building.Position2D(), 0.0f}, building.LossyScale()),
      _rayView(context.Tweens, 1.0f) {}

TurretBuildingView::~TurretBuildingView() {
    StopShooting();
}

glm::vec2 TurretBuildingView::Position() const {
    return _building.Position2D();
}

glm::vec2 TurretBuildingView::ShootPoint() const {
    return Position() + Direction(_shootingAngle) * (_building.LossyScale() * DiscRadius * BarrelOuter);
}

void TurretBuildingView::Shoot(TargetPosition target, Callback onShot, Callback onCompleted) {
    StopShooting();
    _isShooting = true;
    _target = std::move(target);
    _onShot = std::move(onShot);
    _onCompleted = std::move(onCompleted);
    _isTurning = false;
    _turnElapsed = 0.0f;

    platform::TweenManager& tweens = _context.Tweens;
    const float duration = _config.RotationDuration;
    platform::Tween turn =
        tweens.To([] { return 0.0f; }, [this](float elapsed) { TurnStep(elapsed); }, duration, duration);
    turn.SetEase(platform::Ease::Linear);
    _rotateToTargetRoutine = tweens.NewSequence();
    _rotateToTargetRoutine.AppendInterval(_config.StartRotationDelay);
    _rotateToTargetRoutine.Append(turn);
    _rotateToTargetRoutine.AppendCallback([this] { FinishTurn(); });
}

// One frame of the turn: the base swells by the curve at the time turned so far, then the barrel
// closes the share of the remaining gap that the turn's time now done says.
void TurretBuildingView::TurnStep(float elapsed) {
    if (!_isTurning) {
        _isTurning = true;
        _turnOrigin = Position();
    }
    const float duration = _config.RotationDuration;
    if (duration <= 0.0f) {
        return;
    }
    const float swell =
        std::clamp(_config.BaseShootingScaleAnimationCurve.Evaluate(_turnElapsed / duration), 0.0f, 1.0f);
    _baseScale = glm::mix(glm::vec3(1.0f), _config.BaseShootingScale, swell);
    _turnElapsed = elapsed;
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    const float targetAngle = TransformsHelper::GetAngle2D(_turnOrigin, _target());
    _shootingAngle += t * DeltaAngle(_shootingAngle, targetAngle);
}

void TurretBuildingView::FinishTurn() {
    _rotateToTargetRoutine = {};
    _isTurning = false;
    _shootingAngle = TransformsHelper::GetAngle2D(Position(), _target());
    _baseScale = glm::vec3(1.0f);
    LaunchRay();
}

void TurretBuildingView::LaunchRay() {
    platform::Sequence sequence = _context.Tweens.NewSequence();
    _rayView.SetSourceColor(OwnerColor(_context.Skins, _building.Owner()));
    _rayView.TweenShoot(sequence, ShootPoint(), _target(), _config, [this] { OnRayShot(); }, {});
    sequence.OnComplete([this] {
        _shootingTween = {};
        Reload();
    });
    _shootingTween = sequence;
}

void TurretBuildingView::OnRayShot() {
    Dravik::Audio::AudioWrapper::PlaySoundAndForget(_config.ShootingSoundKey, 1.0f);
    // A copy: the callback may start another shot, which replaces the stored one.
    const Callback onShot = _onShot;
    if (onShot) {
        onShot();
    }
}

void TurretBuildingView::Reload() {
    platform::Sequence delay = _context.Tweens.NewSequence();
    delay.AppendInterval(_config.EndShootingDelay);
    delay.AppendCallback([this] { OnReloaded(); });
    delay.SetUpdate(true);
    _shootingTween = delay;
}

void TurretBuildingView::OnReloaded() {
    _shootingTween = {};
    _isShooting = false;
    const Callback onCompleted = _onCompleted;
    if (onCompleted) {
        onCompleted();
    }
}

void TurretBuildingView::StopShooting() {
    _rotateToTargetRoutine.Kill();
    _rotateToTargetRoutine = {};
    if (_shootingTween.IsActive()) {
        _shootingTween.Kill();
    }
    _shootingTween = {};
    _isTurning = false;
    _baseScale = glm::vec3(1.0f);
    _rayView.HideRay();
    _isShooting = false;
}

void TurretBuildingView::Draw(const MechanicsCanvas& canvas) const {
    const float scale = _building.LossyScale() * canvas.BuildingScale;
    const float radius = scale * DiscRadius;
    if (radius <= 0.0f) {
        return;
    }
    const glm::vec2 centre = Position();
    const glm::vec4 owner = OwnerColor(_context.Skins, _building.Owner());
    platform::DrawStyle style;

    // The range, faint, under the buildings.
    style.layer = canvas.UnderBuildings;
    style.color = ToBytes({owner.r, owner.g, owner.b, 0.18f});
    canvas.Draw.DrawRing(centre, ZoneData().Radius, 0.04f, style);

    // The base: a dark collar around the disc that swells while the barrel turns, with the barrel on
    // top, dark with a tip in the owner's colour.
    // Above the building view's own orders (0 to 14) and a shield's (15 to 21).
    style.layer = canvas.OverBuildings;
    const float swell = _baseScale.x;
    style.order = BaseOrder;
    style.color = ToBytes({0.12f, 0.14f, 0.18f, 0.9f});
    canvas.Draw.DrawRing(centre, radius * 1.04f * swell, radius * 0.16f * swell, style);
    const glm::vec2 direction = Direction(_shootingAngle);
    const glm::vec2 barrel[] = {centre + direction * (radius * BarrelInner),
                                centre + direction * (radius * BarrelOuter)};
    style.order = BaseOrder + 1;
    canvas.Draw.DrawPolyline(barrel, radius * BarrelWidth * swell, style);
    const glm::vec2 tip[] = {centre + direction * (radius * (BarrelOuter - 0.2f)), barrel[1]};
    style.order = BaseOrder + 2;
    style.color = ToBytes(owner);
    canvas.Draw.DrawPolyline(tip, radius * BarrelWidth * 0.6f * swell, style);

    if (_rayView.IsShown()) {
        const glm::vec2 start = _rayView.Position();
        const glm::vec2 ray[] = {start, start + Direction(_rayView.RotationZ()) * _rayView.Length()};
        style.layer = canvas.OverFighters;
        style.order = 0;
        style.color = ToBytes(_rayView.Color());
        canvas.Draw.DrawPolyline(ray, RayWidth * _rayView.LocalScale().y, style);
    }
}

}  // namespace brevok::Gameplays::BattleMechanics
