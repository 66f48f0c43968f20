// The send-half toggle: whether the battle screen offers it (the remote switch is on and the
// campaign has passed the remote show-from level), whether sending half applies (offered and
// chosen), and the player's choice, kept by PartialMoveStorage. Changed announces a new choice.
// Main thread only.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class ILevelProvider;
class PartialMoveConfigProvider;
class PartialMoveStorage;

class PartialMoveController final {
public:
    static constexpr float DEFAULT_MOVE_AMOUNT_PERCENT = 0.5f;

    using Inject = platform::di::Inject<PartialMoveConfigProvider&, ILevelProvider&, PartialMoveStorage&>;
    PartialMoveController(PartialMoveConfigProvider& configProvider, ILevelProvider& gameplayDataController,
                          PartialMoveStorage& storage);
    PartialMoveController(const PartialMoveController&) = delete;
    PartialMoveController& operator=(const PartialMoveController&) = delete;

    // The remote switch is on and the absolute level is above the show-from level (not equal).
    [[nodiscard]] bool CanShowToggle() const;
    // CanShowToggle and the stored choice is to send half.
    [[nodiscard]] bool ShouldApplyPartialMove() const;
    // The stored choice, whatever the gate says.
    [[nodiscard]] bool IsChosen() const;
    // Flips the stored choice.
    void Toggle();
    // Stores a new choice and raises Changed; the same value does nothing.
    void SetEnabled(bool isEnabled);

    // (sending half is now chosen).
    platform::Event<bool> Changed;

private:
    PartialMoveConfigProvider& _configProvider;
    ILevelProvider& _gameplayDataController;
    PartialMoveStorage& _storage;
};

// What the touch input asks before a send: whether to send half of each source.
class FightersSendAmountCalculator final {
public:
    using Inject = platform::di::Inject<PartialMoveController&>;
    explicit FightersSendAmountCalculator(PartialMoveController& partialMoveController)
        : _partialMoveController(partialMoveController) {}

    [[nodiscard]] bool ShouldUsePartialMove() const {
        return _partialMoveController.ShouldApplyPartialMove();
    }

private:
    PartialMoveController& _partialMoveController;
};

}  // namespace brevok::Gameplays
