/*
 * Turns three events of the runtime into at most one zone view at a time. Activation makes the
 * view and restarts the appear animation, radius changes go through ApplySnapshot, and
 * deactivation or Dispose removes the view. Two fractions are kept: the target, set by each
 * snapshot, and the displayed one, which the view receives. While the zone appears, Tick blends
 * the displayed fraction towards the target; after that, ApplySnapshot copies the target straight
 * over.
 */
#include "battle_rules/objectives/battle_royale/BattleRoyaleZoneVisualController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/camera/CameraController_v2.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveConfig.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveRuntime.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleZoneView.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"

namespace brevok::Gameplays::CombatObjectives {

BattleRoyaleZoneVisualController::BattleRoyaleZoneVisualController(BattleRoyaleObjectiveRuntime& runtime,
                                                                   const BattleRoyaleObjectiveConfig& config,
                                                                   CameraController_v2* camera,
                                                                   platform::FrameLoop& loop,
                                                                   platform::di::Container& container)
    : _runtime(runtime), _config(config), _cameraController(camera), _loop(loop), _container(container) {}

void BattleRoyaleZoneVisualController::Initialize() {
    _subscriptions.Add(_runtime.ZoneActivated,
                       [this](const BattleRoyaleZoneSnapshot& snapshot) { OnZoneActivated(snapshot); });
    _subscriptions.Add(_runtime.ZoneRadiusChanged,
                       [this](const BattleRoyaleZoneSnapshot& snapshot) { ApplySnapshot(snapshot); });
    _subscriptions.Add(_runtime.ZoneDeactivated, [this] { DestroyView(); });
}

void BattleRoyaleZoneVisualController::Dispose() {
    // Events are cut off first, so none can make a new view after DestroyView.
    _subscriptions.Clear();
    DestroyView();
}

void BattleRoyaleZoneVisualController::OnZoneActivated(const BattleRoyaleZoneSnapshot& snapshot) {
    // A second activation with no deactivation between them replaces the old view instead of
    // leaving two on screen.
    DestroyView();
    platform::di::ObjectContext* objects = _container.GetObjectContext();
    if (objects == nullptr || objects->scene == nullptr) {
        return;
    }
    platform::GameObject* root = platform::di::InstantiateTemplate(_container, _config.ZoneViewTemplate);
    BattleRoyaleZoneView* view =
        root != nullptr ? root->GetComponentInChildren<BattleRoyaleZoneView>(true) : nullptr;
    if (view == nullptr) {
        platform::Log::Error(
            "BattleRoyaleZoneVisualController", "OnZoneActivated",
            "'" + _config.ZoneViewTemplate + "' gives no BattleRoyaleZoneView; the zone is not shown");
        // The template was instantiated even though it holds no view, so its root must be removed
        // here. _view stays null, and ApplySnapshot and Tick then do nothing.
        if (root != nullptr) {
            platform::Destroy(*root);
        }
        return;
    }
    _view = view;
    _viewRoot = root;
    // Must be reset before ApplySnapshot, which reads it through IsAppearing: at 0 the displayed
    // fraction stays at 1 instead of jumping to the zone. With an appear duration of 0 the zone
    // shows at its real radius at once.
    _appearanceTimer = 0.0f;
    _targetSafeRadius01 = 1.0f;
    _displaySafeRadius01 = 1.0f;
    view->Initialize(1.0f);
    ApplySnapshot(snapshot);
}

void BattleRoyaleZoneVisualController::ApplySnapshot(const BattleRoyaleZoneSnapshot& snapshot) {
    BattleRoyaleZoneView* view = _view.Get();
    if (view == nullptr) {
        return;
    }
    // NaN stands for "no viewport", so a missing camera falls back to the zone's own radius below.
    const float viewport = _cameraController != nullptr
                               ? _cameraController->CalculateViewportRadius(snapshot.Center)
                               : std::numeric_limits<float>::quiet_NaN();
    // Taking the larger radius keeps the fraction from passing 1. A zone of 30 in a viewport of 40
    // gives a diameter of 80 and a target of 0.75; a zone of 50 gives a diameter of 100 and a
    // target of 1.
    const float viewRadius = std::isnan(viewport) || snapshot.Radius > viewport ? snapshot.Radius : viewport;
    view->SetGeometry(snapshot.Center, 2.0f * viewRadius);
    // A zone of no size in a view of no size has nothing safe left.
    _targetSafeRadius01 = viewRadius > 0.0f ? snapshot.Radius / viewRadius : 0.0f;
    // While the zone appears, the displayed fraction is left to Tick, which blends towards the new
    // target from its next call.
    if (!IsAppearing()) {
        _displaySafeRadius01 = _targetSafeRadius01;
    }
    view->SetSafeRadius01(_displaySafeRadius01);
}

bool BattleRoyaleZoneVisualController::IsAppearing() const {
    // Strictly less, so a duration of 0 counts as finished and Tick never divides by it.
    return _appearanceTimer < _config.ZoneAppearDuration;
}

void BattleRoyaleZoneVisualController::Tick() {
    BattleRoyaleZoneView* view = _view.Get();
    if (view == nullptr || !IsAppearing()) {
        return;
    }
    _appearanceTimer += _loop.GetClock().DeltaTime();
    // The last step can run past the duration; the clamp then lands the displayed fraction on the
    // target, and later ticks return early.
    const float t = std::clamp(_appearanceTimer / _config.ZoneAppearDuration, 0.0f, 1.0f);
    // With a target of 0.4, halfway through gives 1 - 0.6 x 0.5 = 0.7.
    _displaySafeRadius01 = 1.0f + (_targetSafeRadius01 - 1.0f) * t;
    view->SetSafeRadius01(_displaySafeRadius01);
}

void BattleRoyaleZoneVisualController::DestroyView() {
    if (platform::GameObject* root = _viewRoot.Get()) {
        // Hidden now; the scene frees it at the end of the frame.
        root->SetActive(false);
        platform::Destroy(*root);
    }
    // Both references are cleared, so a repeated call does nothing and View() reads null at once.
    _view = nullptr;
    _viewRoot = nullptr;
}

}  // namespace brevok::Gameplays::CombatObjectives
