/*
 * Turns battle events into a few stored values and works out the hand's pose from the clock when
 * asked. OnPreStarted captures the two end points, the scale and the time to show the hand;
 * CurrentHand derives the pose from these and LateTick draws it. _hasHand is cleared by a send or
 * a stop, while _hidden is a pause that leaves the captured values alone. The subscriptions
 * capture this object and keep their ids in single fields, so an OnEnable needs an OnDisable
 * before the next one.
 */
#include "battle/input/SimpleTutorial.h"

#include <cmath>

#include "battle/buildings/Building.h"
#include "battle/input/InputManager.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/Stage.h"
#include "battle/movement/ITutorialSystem.h"
#include "battle/state/GameplayStateController.h"
#include "platform/core/Clock.h"
#include "platform/render/DrawQueue.h"

namespace brevok::Gameplays {

namespace {

constexpr int HandOrder = 1100;
constexpr platform::Color Skin = platform::Color::Rgb(255, 224, 200);
constexpr platform::Color Outline = platform::Color::Rgb(40, 44, 60, 200);

}  // namespace

SimpleTutorial::SimpleTutorial(GameplayStateController& gameplayStateController,
                               ILevelController& levelController, InputManager& inputManager,
                               ITutorialSystem* tutorialSystem, platform::DrawQueue& draw,
                               platform::Clock& clock)
    : _gameplayStateController(gameplayStateController),
      _levelController(levelController),
      _inputManager(inputManager),
      _tutorialSystem(tutorialSystem),
      _draw(draw),
      _clock(clock) {}

void SimpleTutorial::Initialize() {
    if (_enabled) {
        OnEnable();
    }
}

void SimpleTutorial::Dispose() {
    OnDisable();
}

void SimpleTutorial::SetEnabled(bool enabled) {
    // A second OnEnable in a row would subscribe everything twice and overwrite the first ids, so
    // no later call could end those subscriptions.
    if (enabled == _enabled) {
        return;
    }
    _enabled = enabled;
    if (enabled) {
        OnEnable();
    } else {
        OnDisable();
    }
}

void SimpleTutorial::OnEnable() {
    _preStarted = _gameplayStateController.GamePreStarted.Subscribe([this] { OnPreStarted(); });
    _stopped = _gameplayStateController.GameStopped.Subscribe([this](StopType) { RemoveHand(); });
    _sent =
        _inputManager.FightersSent.Subscribe([this](std::span<Building* const>, Building&) { RemoveHand(); });
    if (_tutorialSystem != nullptr) {
        // Flips the flag alone: _showAt stays, so after the menu tutorial the loop is wherever the
        // clock has carried it.
        _tutorialStarted =
            _tutorialSystem->TutorialStarted.Subscribe([this](const std::string&) { _hidden = true; });
        _tutorialFinished =
            _tutorialSystem->TutorialFinished.Subscribe([this](const std::string&) { _hidden = false; });
    }
    // The hint delay then counts from this call, not from the start of the battle.
    if (_gameplayStateController.IsGameStarted()) {
        OnPreStarted();
    }
}

void SimpleTutorial::OnDisable() {
    RemoveHand();
    _gameplayStateController.GamePreStarted.Unsubscribe(_preStarted);
    _gameplayStateController.GameStopped.Unsubscribe(_stopped);
    _inputManager.FightersSent.Unsubscribe(_sent);
    if (_tutorialSystem != nullptr) {
        _tutorialSystem->TutorialStarted.Unsubscribe(_tutorialStarted);
        _tutorialSystem->TutorialFinished.Unsubscribe(_tutorialFinished);
    }
    _preStarted = _stopped = _sent = _tutorialStarted = _tutorialFinished = 0;
}

void SimpleTutorial::OnPreStarted() {
    // Comes before the early returns, so an earlier hand cannot outlive a pre-start that sets none
    // up.
    RemoveHand();
    LevelInfo* level = _levelController.CurrentLevel();
    // Tests whether a delay is present, not its value: a delay of 0 still gives a hand, shown at
    // once.
    if (level == nullptr || !level->HandHintDelay() || level->CurrentStage() == nullptr ||
        level->CurrentStage()->HasCustomTutorial()) {
        return;
    }
    const Stage& stage = *level->CurrentStage();
    const Building* source = stage.GetFirstPlayerBuilding();
    const Building* target = stage.GetNearestTutorialBuilding();
    if (source == nullptr || target == nullptr) {
        return;
    }
    _scale = source->LossyScale();
    // Puts the hand one scale below the building, so the finger reaches up to it. With scale 2 and
    // a building at y 10 the hand is at 8 and its tip at 9.9; pressed to 0.7 the tip drops to
    // 9.33.
    const glm::vec2 offset{0.0f, -_scale};
    _from = source->Position2D() + offset;
    _to = target->Position2D() + offset;
    _showAt = _clock.Time() + *level->HandHintDelay();
    _hasHand = true;
}

void SimpleTutorial::RemoveHand() {
    _hasHand = false;
}

std::optional<SimpleTutorial::Hand> SimpleTutorial::CurrentHand() const {
    const double now = _clock.Time();
    if (!_hasHand || _hidden || now < _showAt) {
        return std::nullopt;
    }
    const float loop = PressDuration + DragDuration + ReleaseDuration;
    // The check above keeps the remainder from being negative. It is taken in double and narrowed
    // afterwards, to stay precise on a long-running clock. At 5.2 s after _showAt the 2 s loop
    // leaves t = 1.2: the drag, with k = 0.7.
    const float t = static_cast<float>(std::fmod(now - _showAt, static_cast<double>(loop)));
    Hand hand;
    if (t < PressDuration) {
        hand.Position = _from;
        hand.Scale = _scale * (1.0f - 0.3f * t / PressDuration);
    } else if (t < PressDuration + DragDuration) {
        const float k = (t - PressDuration) / DragDuration;
        hand.Position = _from + (_to - _from) * k;
        hand.Scale = 0.7f * _scale;
    } else {
        hand.Position = _to;
        hand.Scale = _scale * (0.7f + 0.3f * (t - PressDuration - DragDuration) / ReleaseDuration);
    }
    return hand;
}

void SimpleTutorial::LateTick() {
    const std::optional<Hand> hand = CurrentHand();
    if (!hand) {
        return;
    }
    // A pointing hand from rounded shapes: the fingertip sits at the building's centre above it.
    platform::DrawStyle style;
    style.order = HandOrder;
    const float s = hand->Scale;
    const glm::vec2 tip = hand->Position + glm::vec2{0.0f, s * 0.95f};
    style.color = Outline;
    _draw.DrawRoundedRect({tip - glm::vec2{0.17f, 0.62f} * s, glm::vec2{0.34f, 0.68f} * s}, 0.17f * s, style);
    _draw.DrawRoundedRect({hand->Position - glm::vec2{0.34f, 0.3f} * s, glm::vec2{0.68f, 0.62f} * s},
                          0.22f * s, style);
    // The skin shapes are inset by 0.04 of the scale on each side and come after the outline ones,
    // which leaves a rim showing.
    style.color = Skin;
    _draw.DrawRoundedRect({tip - glm::vec2{0.13f, 0.58f} * s, glm::vec2{0.26f, 0.6f} * s}, 0.13f * s, style);
    _draw.DrawRoundedRect({hand->Position - glm::vec2{0.3f, 0.26f} * s, glm::vec2{0.6f, 0.54f} * s}, 0.2f * s,
                          style);
}

}  // namespace brevok::Gameplays
