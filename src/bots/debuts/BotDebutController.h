// Runs one bot's opening: picks a debut preset from the profile by weight when the battle starts
// and runs its steps one after the other, holding at step boundaries while the bot is paused.
//
// A step that ends aborted (its attack guard tripped, or a WaitAndAbort step) ends the opening the
// way the last step does: the state becomes COMPLETED and the run reports ABORTED, so the bot goes
// on to its decision loop. Only a cancelled run (the caller's token, Abort, the owner's death or the
// battle's stop) reports CANCELED. Main thread.
#pragma once

#include <optional>

#include "bots/debuts/EDebutLifecycleState.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"

namespace platform::di {
class Container;
}

namespace brevok::Bots {

class BotDebutPresetConfig;
class BotDebutProfileConfig;
class BotsRandom;
class DebutStepActionContext;

// How a run of the opening ended.
enum class EDebutRunResult { COMPLETED = 0, ABORTED = 1, CANCELED = 2 };

class BotDebutController {
public:
    BotDebutController(BotsRandom& botsRandom, platform::di::Container& instantiator)
        : _botsRandom(botsRandom), _instantiator(instantiator) {}
    BotDebutController(const BotDebutController&) = delete;
    BotDebutController& operator=(const BotDebutController&) = delete;

    [[nodiscard]] EDebutLifecycleState LifecycleState() const { return _lifecycleState; }
    void SetLifecycleState(EDebutLifecycleState state) { _lifecycleState = state; }
    // No debut running or paused.
    [[nodiscard]] bool ShouldUseSimulation() const;
    [[nodiscard]] const BotDebutPresetConfig* ActivePreset() const { return _activePreset; }
    [[nodiscard]] int CurrentStepIndex() const { return _currentStepIndex; }

    // Resets, then selects a preset: RUNNING for an enabled one, else COMPLETED.
    void Initialize(const BotDebutProfileConfig* profile);
    platform::Task<EDebutRunResult> RunStepsAsync(const DebutStepActionContext& context,
                                                  platform::CancellationToken token);
    void Pause();
    void Resume();
    // RUNNING or PAUSED become CANCELED and the run is cancelled.
    void Abort();
    void Stop() { ResetInternal(); }

    // The profile's preset for the shared generator's next draw; null for none.
    [[nodiscard]] const BotDebutPresetConfig* SelectPreset(const BotDebutProfileConfig* profile);

private:
    void ResetInternal();

    BotsRandom& _botsRandom;
    platform::di::Container& _instantiator;
    EDebutLifecycleState _lifecycleState = EDebutLifecycleState::NOT_STARTED;
    const BotDebutPresetConfig* _activePreset = nullptr;
    int _currentStepIndex = 0;
    std::optional<platform::CancellationTokenSource> _abortCts;
};

}  // namespace brevok::Bots
