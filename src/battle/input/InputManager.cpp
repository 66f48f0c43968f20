/*
 * Follows one finger and builds up a list of source buildings and a single target, which the
 * release turns into queued sends. Tick routes the finger to Press, Drag and Release. Press and
 * Drag both start with HitTest, which also stores the world point that the resting check reads
 * afterwards. Buildings are held as plain pointers into the current level, so a level change or
 * unload drops them together with their owner subscriptions.
 */
#include "battle/input/InputManager.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "battle/buildings/Building.h"
#include "battle/commands/BattleCommands.h"
#include "battle/input/TargetArrow.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/partial_move/PartialMoveController.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle/tutorials/LevelTutorialSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawQueue.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::Gameplays {

namespace {

float SquaredDistance(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = a - b;
    return glm::dot(d, d);
}

// The building's collider: the area its fighters leave from and enemies enter.
float HitRadius(const Building& building) {
    // The settings' radius is scaled to world size: 0.5 at scale 2 reaches 1 unit.
    return building.Settings().ColliderRadius * building.LossyScale();
}

}  // namespace

InputManager::InputManager(ILevelController& levelController,
                           Dravik::Vibrations::VibrationsController* vibrations,
                           GameplayStateController& gameplayStateController,
                           FightersSendAmountCalculator& sendAmountCalculator,
                           LevelTutorialSystem& levelTutorialSystem, BattleCommands& commands,
                           TargetArrow& targetArrow, platform::InputSystem& input, platform::DrawQueue& draw,
                           BattleClock& clock)
    : _levelController(levelController),
      _vibrationsController(vibrations),
      _gameplayStateController(gameplayStateController),
      _sendAmountCalculator(sendAmountCalculator),
      _levelTutorialSystem(levelTutorialSystem),
      _commands(commands),
      _targetArrow(targetArrow),
      _input(input),
      _draw(draw),
      _clock(clock) {}

void InputManager::Initialize() {
    // Both lists keep their capacity when cleared, so up to 16 sources are selected and sent
    // without allocating.
    _activeSources.reserve(16);
    _sentSources.reserve(16);
    _levelChanged = _levelController.LevelChanged.Subscribe(
        [this](const std::string&, LevelInfo& level) { OnLevelChanged(level); });
    _levelUnloaded = _levelController.LevelUnloaded.Subscribe([this](const std::string&, LevelInfo&) {
        // The two lists run in parallel: the subscription at an index belongs to the building at
        // the same index, so they must be filled and cleared together.
        for (std::size_t i = 0; i < _currentStageBuildings.size(); ++i) {
            _currentStageBuildings[i]->OwnerChanged.Unsubscribe(_ownerSubscriptions[i]);
        }
        _currentStageBuildings.clear();
        _ownerSubscriptions.clear();
        _activeSources.clear();
        _lastSelectedTargetBuilding = _buildingHitThisFrame = _buildingHitLastFrame = nullptr;
    });
    // A level may already be current, and its LevelChanged will not come again for this new
    // listener.
    if (LevelInfo* level = _levelController.CurrentLevel()) {
        OnLevelChanged(*level);
    }
}

// The callbacks capture this object, so they must all be undone before it goes away.
void InputManager::Dispose() {
    _levelController.LevelChanged.Unsubscribe(_levelChanged);
    _levelController.LevelUnloaded.Unsubscribe(_levelUnloaded);
    _levelChanged = _levelUnloaded = 0;
    for (std::size_t i = 0; i < _currentStageBuildings.size(); ++i) {
        _currentStageBuildings[i]->OwnerChanged.Unsubscribe(_ownerSubscriptions[i]);
    }
    _currentStageBuildings.clear();
    _ownerSubscriptions.clear();
    _activeSources.clear();
}

void InputManager::OnLevelChanged(LevelInfo& level) {
    // The previous stage's buildings must still exist here, as their events are accessed to
    // unsubscribe.
    for (std::size_t i = 0; i < _currentStageBuildings.size(); ++i) {
        _currentStageBuildings[i]->OwnerChanged.Unsubscribe(_ownerSubscriptions[i]);
    }
    _currentStageBuildings.assign(level.CurrentBuildings().begin(), level.CurrentBuildings().end());
    _ownerSubscriptions.clear();
    for (Building* building : _currentStageBuildings) {
        _ownerSubscriptions.push_back(building->OwnerChanged.Subscribe(
            [this](Building& changed, app::PlayerType, app::PlayerType) { OnOwnerChanged(changed); }));
    }
    _activeSources.clear();
    _lastSelectedTargetBuilding = _buildingHitThisFrame = _buildingHitLastFrame = nullptr;
}

// A selected building that changes hands leaves the sources at once, so the release cannot send
// from it.
void InputManager::OnOwnerChanged(Building& building) {
    if (IsSource(building)) {
        RemoveSource(building);
    }
}

void InputManager::Tick() {
    // Before the start a press may already select a source, but dragging waits until the game has
    // started.
    if (!_gameplayStateController.IsGamePreStarted() && !_gameplayStateController.IsGameStarted()) {
        return;
    }
    const auto fingers = _input.Fingers();
    if (fingers.empty()) {
        return;
    }
    const platform::Finger& finger = fingers.front();
    if (finger.wentDown && !finger.isOverUI) {
        _currentFingerId = finger.index;
        Press(finger.screenPosition);
    }
    // If finger 0 pressed and lifts while finger 1 stays down, finger 1 may become the first in
    // the list; its index differs, so it is ignored.
    if (finger.index != _currentFingerId) {
        return;
    }
    if (_gameplayStateController.IsGameStarted() && finger.isDown && !finger.isOverUI) {
        Drag(finger.screenPosition);
    }
    // A lift counts over the interface too, so a drag that ends there still finishes.
    if (finger.wentUp) {
        Release();
    }
}

bool InputManager::IsSelectable(const Building& building) const {
    if (std::find(_currentStageBuildings.begin(), _currentStageBuildings.end(), &building) ==
        _currentStageBuildings.end()) {
        return false;
    }
    return !_levelTutorialSystem.IsActivated() || _levelTutorialSystem.CouldBeSelected(building);
}

// onlyAsFirst is true for the press that opens a selection and false when adding to it; only the
// tutorial looks at it.
bool InputManager::CouldBeSource(const Building& building, bool onlyAsFirst) const {
    return building.Owner() == app::PlayerType::Player &&
           (!_levelTutorialSystem.IsActivated() || _levelTutorialSystem.CouldBeSource(building, onlyAsFirst));
}

// Each building must pass alone before a running tutorial judges the list as a whole.
bool InputManager::CouldBeSourceGroup(std::span<Building* const> buildings) const {
    for (const Building* building : buildings) {
        if (!CouldBeSource(*building, false)) {
            return false;
        }
    }
    return !_levelTutorialSystem.IsActivated() || _levelTutorialSystem.CouldBeSource(buildings);
}

bool InputManager::IsSource(const Building& building) const {
    return std::find(_activeSources.begin(), _activeSources.end(), &building) != _activeSources.end();
}

// Updates _projectedPoint even when nothing is hit, so outside callers move the point used by
// RestCompleted as well.
Building* InputManager::HitTest(glm::vec2 screenPosition) {
    _projectedPoint = _draw.MainCamera().ScreenToWorld(screenPosition);
    Building* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (Building* building : _currentStageBuildings) {
        // Inactive buildings (hidden by a tutorial, say) have no collider to hit.
        if (!building->IsActive()) {
            continue;
        }
        const float distance = SquaredDistance(building->Position2D(), _projectedPoint);
        const float radius = HitRadius(*building);
        // Distances stay squared: a centre 1 unit away under a radius of 1.5 compares 1 with 2.25
        // and is hit.
        if (distance > radius * radius || !IsSelectable(*building)) {
            continue;
        }
        // On an exact tie the building earlier in the stage's list wins.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = building;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void InputManager::Press(glm::vec2 screenPosition) {
    Building* building = HitTest(screenPosition);
    if (building != nullptr && CouldBeSource(*building, true)) {
        _buildingHitThisFrame = building;
        _isTouchStartedOnBuilding = true;
        SelectAsSource(*building);
    }
}

void InputManager::SelectAsSource(Building& building) {
    _activeSources.push_back(&building);
    building.SelectAsSource();
    _targetArrow.CreateArrow(building);
    Vibrate();
}

void InputManager::Drag(glm::vec2 screenPosition) {
    if (_activeSources.empty() || !_isTouchStartedOnBuilding) {
        return;
    }
    Building* building = HitTest(screenPosition);
    // Moving to another building, or to open ground, allows the next add or drop. While the finger
    // stays put the flag blocks it; otherwise a building just added would be dropped after the
    // next rest.
    if (building != _buildingHitLastFrame) {
        _wasBuildingInteracted = false;
    }
    if (building != nullptr) {
        if (IsSource(*building)) {
            TryDropSource(*building);
            if (_lastSelectedTargetBuilding != nullptr) {
                _lastSelectedTargetBuilding->HideSelection();
                _lastSelectedTargetBuilding = nullptr;
            }
        } else {
            TryAddSource(*building);
        }
        if (building != _lastSelectedTargetBuilding) {
            if (_lastSelectedTargetBuilding != nullptr) {
                _lastSelectedTargetBuilding->HideSelection();
            }
            // A source under the finger becomes the target as well; Send takes it out of the
            // sources.
            _lastSelectedTargetBuilding = building;
            building->SelectAsTarget();
        }
    } else {
        ClearTarget();
        _targetArrow.SetAim(std::nullopt);
    }
    // Set last, because RestCompleted above compares against the building of the previous drag
    // step.
    _buildingHitLastFrame = building;
}

void InputManager::RestartMultiselectTimer() {
    _multiselectTimer = 0.0f;
    _multiselectRestStart = _clock.Time();
}

bool InputManager::RestCompleted(Building& building) {
    // At exactly 1 unit the finger is already out of range.
    if (SquaredDistance(building.Position2D(), _projectedPoint) >= _multiselectRange * _multiselectRange) {
        return false;
    }
    if (&building != _buildingHitLastFrame) {
        RestartMultiselectTimer();
        return false;
    }
    _multiselectTimer = static_cast<float>(_clock.Time() - _multiselectRestStart);
    return _clock.HasElapsed(_multiselectRestStart, _timeForMultiselectAdding);
}

void InputManager::TryAddSource(Building& building) {
    if (_wasBuildingInteracted || !CouldBeSource(building, false)) {
        return;
    }
    if (RestCompleted(building)) {
        SelectAsSource(building);
        RestartMultiselectTimer();
        _wasBuildingInteracted = true;
    }
}

void InputManager::TryDropSource(Building& building) {
    // The last source cannot be dropped this way, and during a tutorial none can.
    if (_wasBuildingInteracted || _activeSources.size() <= 1 || _levelTutorialSystem.IsActivated()) {
        return;
    }
    if (RestCompleted(building)) {
        const std::size_t before = _activeSources.size();
        RemoveSource(building);
        if (_activeSources.size() < before) {
            Vibrate();
        }
        RestartMultiselectTimer();
        _wasBuildingInteracted = true;
    }
}

void InputManager::RemoveSource(Building& building) {
    const auto it = std::find(_activeSources.begin(), _activeSources.end(), &building);
    if (it == _activeSources.end()) {
        return;
    }
    // Leaves the list before Deselect, so listeners to the deselection no longer find it among the
    // sources.
    _activeSources.erase(it);
    building.Deselect();
    _targetArrow.HideArrow(building);
}

void InputManager::Release() {
    // Must run first: it needs the sources and the target that the lines below clear.
    Send();
    if (_isTouchStartedOnBuilding) {
        DeselectAllSources();
    }
    _targetArrow.RemoveAim();
    if (_lastSelectedTargetBuilding != nullptr) {
        _targetArrow.SetAim(_lastSelectedTargetBuilding->Position2D());
        Building* target = _lastSelectedTargetBuilding;
        // Cleared before Deselect, so Target() is already null for anyone reacting to it.
        _lastSelectedTargetBuilding = nullptr;
        target->Deselect();
    }
    _buildingHitLastFrame = nullptr;
}

void InputManager::Send() {
    if (_activeSources.empty() || _lastSelectedTargetBuilding == nullptr) {
        return;
    }
    Building& target = *_lastSelectedTargetBuilding;
    const auto last = std::find(_activeSources.rbegin(), _activeSources.rend(), &target);
    if (last != _activeSources.rend()) {
        // Turns the reverse iterator into a forward one for the same element. With sources A, B, C
        // and target B, A and C send. With A alone as both source and target, the list ends up
        // empty and nothing is sent.
        _activeSources.erase(std::next(last).base());
    }
    if (!_activeSources.empty() && CouldBeSourceGroup(_activeSources)) {
        const bool isPartialMove = _sendAmountCalculator.ShouldUsePartialMove();
        // The loop runs over a copy, so it stays valid if a call changes the active list.
        _sentSources.assign(_activeSources.begin(), _activeSources.end());
        for (Building* source : _sentSources) {
            _commands.QueueSend(*source, target, isPartialMove);
        }
        // The span points into _sentSources, which DeselectAllSources refills right after;
        // listeners must copy what they want to keep.
        FightersSent.Invoke(std::span<Building* const>(_sentSources), target);
    }
    // Reached even when the group was refused, so a rejected selection is dropped without a send.
    DeselectAllSources();
}

void InputManager::DeselectAllSources() {
    // Deselecting raises events whose listeners may look at the list: empty it first.
    _sentSources.assign(_activeSources.begin(), _activeSources.end());
    _activeSources.clear();
    for (Building* source : _sentSources) {
        source->Deselect();
    }
}

void InputManager::ClearTarget() {
    if (_lastSelectedTargetBuilding != nullptr) {
        _lastSelectedTargetBuilding->HideSelection();
        _lastSelectedTargetBuilding = nullptr;
    }
}

void InputManager::Vibrate() {
    if (_vibrationsController != nullptr) {
        _vibrationsController->Vibrate(IMPACT_TYPE);
    }
}

}  // namespace brevok::Gameplays
