// The hand hint of levels that carry one (their template's "handHint"): a moment after the battle's
// pre-start a looping hand presses on the player's first building, drags to the nearest neutral
// building (or the stage's tutorial building) and lets go. A stage with its own level tutorial
// never shows it; it hides while a menu tutorial runs and goes for good once the player sends or
// the battle stops. Drawn on the draw queue's world camera. Switched off (a developer's choice), it
// removes the hand and follows nothing; switched on again in a started battle, it runs its pre-start
// reaction at once. Main thread only.
#pragma once

#include <optional>
#include <span>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class Clock;
class DrawQueue;
}  // namespace platform

namespace brevok::Gameplays {

class GameplayStateController;
class ILevelController;
class ITutorialSystem;
class InputManager;

class SimpleTutorial final : public platform::di::IInitializable,
                             public platform::di::ILateTickable,
                             public platform::di::IDisposable {
public:
    // One loop: press (scale to 0.7 in 0.5 s), drag (1 s), release (scale back in 0.5 s).
    static constexpr float PressDuration = 0.5f;
    static constexpr float DragDuration = 1.0f;
    static constexpr float ReleaseDuration = 0.5f;

    struct Hand {
        glm::vec2 Position{0.0f};
        float Scale = 0.0f;
    };

    using Inject = platform::di::Inject<GameplayStateController&, ILevelController&, InputManager&,
                                        ITutorialSystem*, platform::DrawQueue&, platform::Clock&>;
    // tutorialSystem may be null (no menu tutorials).
    SimpleTutorial(GameplayStateController& gameplayStateController, ILevelController& levelController,
                   InputManager& inputManager, ITutorialSystem* tutorialSystem, platform::DrawQueue& draw,
                   platform::Clock& clock);
    SimpleTutorial(const SimpleTutorial&) = delete;
    SimpleTutorial& operator=(const SimpleTutorial&) = delete;

    void Initialize() override;
    void LateTick() override;
    void Dispose() override;

    // The hand as drawn now; none while there is no hand, before its delay or while hidden.
    [[nodiscard]] std::optional<Hand> CurrentHand() const;
    [[nodiscard]] bool HasHand() const { return _hasHand; }
    // On at first; a call that changes nothing does nothing.
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsEnabled() const { return _enabled; }

private:
    void OnEnable();
    void OnDisable();
    void OnPreStarted();
    void RemoveHand();

    GameplayStateController& _gameplayStateController;
    ILevelController& _levelController;
    InputManager& _inputManager;
    ITutorialSystem* _tutorialSystem = nullptr;
    platform::DrawQueue& _draw;
    platform::Clock& _clock;
    bool _hasHand = false;
    bool _hidden = false;
    bool _enabled = true;
    double _showAt = 0.0;
    glm::vec2 _from{0.0f};
    glm::vec2 _to{0.0f};
    float _scale = 1.0f;
    platform::SubscriptionId _preStarted = 0;
    platform::SubscriptionId _stopped = 0;
    platform::SubscriptionId _sent = 0;
    platform::SubscriptionId _tutorialStarted = 0;
    platform::SubscriptionId _tutorialFinished = 0;
};

}  // namespace brevok::Gameplays
