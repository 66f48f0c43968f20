// Turns the player's touches into sends. A press on an own building of the current stage selects it
// as a source; while dragging, resting 0.25 s within 1 unit of another own building's centre adds
// it (or, on a selected source, drops it), and the building under the finger becomes the target;
// the release sends from every source to the target through the wave spawner, half of each source
// when the send-half toggle applies. Aim arrows follow the finger. While a level tutorial runs it
// decides which buildings may be selected, used as sources and aimed at. Screen points become world
// points through the draw queue's camera, the one the battle is drawn with. Only the first finger
// counts; touches over the interface neither press nor drag. Main thread only.
#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "services/vibrations/EVibrationId.h"

namespace platform {
class DrawQueue;
class InputSystem;
struct Finger;
}  // namespace platform

namespace Dravik::Vibrations {
class VibrationsController;
}

namespace brevok::Gameplays {

class BattleClock;
class Building;
class FightersSendAmountCalculator;
class BattleCommands;
class GameplayStateController;
class ILevelController;
class LevelInfo;
class LevelTutorialSystem;
class TargetArrow;

class InputManager final : public platform::di::IInitializable,
                           public platform::di::ITickable,
                           public platform::di::IDisposable {
public:
    static constexpr Dravik::Vibrations::EVibrationId IMPACT_TYPE =
        Dravik::Vibrations::EVibrationId::LIGHT_IMPACT;

    using Inject = platform::di::Inject<ILevelController&, Dravik::Vibrations::VibrationsController*,
                                        GameplayStateController&, FightersSendAmountCalculator&,
                                        LevelTutorialSystem&, BattleCommands&, TargetArrow&,
                                        platform::InputSystem&, platform::DrawQueue&, BattleClock&>;
    // vibrations may be null (no haptic ticks).
    InputManager(ILevelController& levelController, Dravik::Vibrations::VibrationsController* vibrations,
                 GameplayStateController& gameplayStateController,
                 FightersSendAmountCalculator& sendAmountCalculator, LevelTutorialSystem& levelTutorialSystem,
                 BattleCommands& commands, TargetArrow& targetArrow, platform::InputSystem& input,
                 platform::DrawQueue& draw, BattleClock& clock);
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    void Initialize() override;
    // Reads the first finger of the frame: press, drag, release.
    void Tick() override;
    void Dispose() override;

    // The selected sources in selection order.
    [[nodiscard]] std::span<Building* const> ActiveSources() const { return _activeSources; }
    [[nodiscard]] Building* Target() const { return _lastSelectedTargetBuilding; }
    // The building nearest to screenPosition's world point among the selectable ones under it; null
    // when none.
    [[nodiscard]] Building* HitTest(glm::vec2 screenPosition);

    // (sources in selection order, target) after a send.
    platform::Event<std::span<Building* const>, Building&> FightersSent;

private:
    void OnLevelChanged(LevelInfo& level);
    void OnOwnerChanged(Building& building);
    [[nodiscard]] bool IsSelectable(const Building& building) const;
    [[nodiscard]] bool CouldBeSource(const Building& building, bool onlyAsFirst) const;
    [[nodiscard]] bool CouldBeSourceGroup(std::span<Building* const> buildings) const;
    [[nodiscard]] bool IsSource(const Building& building) const;
    void Press(glm::vec2 screenPosition);
    void Drag(glm::vec2 screenPosition);
    void Release();
    void Send();
    void SelectAsSource(Building& building);
    void TryAddSource(Building& building);
    void TryDropSource(Building& building);
    // The resting rule shared by adding and dropping: true once the finger has rested long enough.
    bool RestCompleted(Building& building);
    void RestartMultiselectTimer();
    void RemoveSource(Building& building);
    void DeselectAllSources();
    void ClearTarget();
    void Vibrate();

    float _multiselectRange = 1.0f;
    float _timeForMultiselectAdding = 0.25f;
    std::vector<Building*> _activeSources;
    ILevelController& _levelController;
    Dravik::Vibrations::VibrationsController* _vibrationsController = nullptr;
    GameplayStateController& _gameplayStateController;
    FightersSendAmountCalculator& _sendAmountCalculator;
    LevelTutorialSystem& _levelTutorialSystem;
    BattleCommands& _commands;
    TargetArrow& _targetArrow;
    platform::InputSystem& _input;
    platform::DrawQueue& _draw;
    BattleClock& _clock;
    std::vector<Building*> _currentStageBuildings;
    std::vector<platform::SubscriptionId> _ownerSubscriptions;
    std::vector<Building*> _sentSources;
    Building* _lastSelectedTargetBuilding = nullptr;
    Building* _buildingHitThisFrame = nullptr;
    Building* _buildingHitLastFrame = nullptr;
    bool _isTouchStartedOnBuilding = false;
    bool _wasBuildingInteracted = false;
    glm::vec2 _projectedPoint{0.0f};
    int _currentFingerId = -1;
    // Resting time on the building under the finger, in battle time from _multiselectRestStart.
    float _multiselectTimer = 0.0f;
    double _multiselectRestStart = 0.0;
    platform::SubscriptionId _levelChanged = 0;
    platform::SubscriptionId _levelUnloaded = 0;
};

}  // namespace brevok::Gameplays
