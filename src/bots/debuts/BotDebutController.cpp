/*
 * Drives one opening through a small state machine. Initialize draws a preset and arms a fresh
 * cancellation source, then RunStepsAsync walks the preset's steps, using _currentStepIndex as its
 * cursor. Pause, Resume and Abort act from outside by changing _lifecycleState, which the run
 * reads between steps; Abort and a reset also cancel the source, which reaches into a step's own
 * waits. A run that finds itself cancelled leaves the shared state alone, because a reset may
 * already have prepared it for the next battle.
 */
#include "bots/debuts/BotDebutController.h"

#include <memory>

#include "bots/debuts/BotDebutConfigs.h"
#include "bots/debuts/IDebutStepAction.h"
#include "bots/random/BotsRandom.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"

namespace brevok::Bots {

bool BotDebutController::ShouldUseSimulation() const {
    return _lifecycleState == EDebutLifecycleState::NOT_STARTED ||
           _lifecycleState == EDebutLifecycleState::CANCELED ||
           _lifecycleState == EDebutLifecycleState::COMPLETED;
}

void BotDebutController::ResetInternal() {
    // Cancel comes before the source is dropped, so a run still suspended in a step or a frame
    // wait is told to end. That run keeps its own linked source and preset pointer and does not
    // need the members cleared here.
    if (_abortCts) {
        _abortCts->Cancel();
        _abortCts.reset();
    }
    _activePreset = nullptr;
    _lifecycleState = EDebutLifecycleState::NOT_STARTED;
    _currentStepIndex = 0;
}

const BotDebutPresetConfig* BotDebutController::SelectPreset(const BotDebutProfileConfig* profile) {
    if (profile == nullptr || profile->Entries().empty()) {
        return nullptr;
    }
    int sum = 0;
    for (const auto& entry : profile->Entries()) {
        sum += entry.Weight();
    }
    // With no positive total there is nothing to draw from, so the first entry wins and the
    // generator is not advanced.
    if (sum <= 0) {
        return profile->Entries().front().Preset();
    }
    const int r = _botsRandom.NextInt(0, sum);
    int total = 0;
    for (const auto& entry : profile->Entries()) {
        // Running total: with weights 1 and 3 the sum is 4, a draw of 0 picks the first entry (1 >
        // 0), and draws 1 to 3 pick the second (4 > r). An entry of weight 0 does not raise the
        // total and is passed over.
        total += entry.Weight();
        if (total > r) {
            return entry.Preset();
        }
    }
    return profile->Entries().back().Preset();
}

void BotDebutController::Initialize(const BotDebutProfileConfig* profile) {
    ResetInternal();
    _activePreset = SelectPreset(profile);
    if (_activePreset == nullptr || !_activePreset->IsEnabled()) {
        // A disabled preset is not redrawn: this battle simply has no opening. The null pointer
        // makes RunStepsAsync return at once.
        _activePreset = nullptr;
        _lifecycleState = EDebutLifecycleState::COMPLETED;
        return;
    }
    _currentStepIndex = 0;
    _lifecycleState = EDebutLifecycleState::RUNNING;
    // A cancelled source cannot be used again, so each started opening gets a new one.
    _abortCts.emplace();
}

void BotDebutController::Pause() {
    // Pausing does not interrupt the step in progress; the run notices the state when that step
    // returns.
    if (_lifecycleState == EDebutLifecycleState::RUNNING) {
        _lifecycleState = EDebutLifecycleState::PAUSED;
    }
}

void BotDebutController::Resume() {
    if (_lifecycleState == EDebutLifecycleState::PAUSED) {
        _lifecycleState = EDebutLifecycleState::RUNNING;
    }
}

void BotDebutController::Abort() {
    // An opening that has already ended keeps its final state, so an owner's death after COMPLETED
    // does not turn it into CANCELED.
    if (_lifecycleState != EDebutLifecycleState::RUNNING && _lifecycleState != EDebutLifecycleState::PAUSED) {
        return;
    }
    // Set before the cancel, so whatever the cancel wakes already sees CANCELED.
    _lifecycleState = EDebutLifecycleState::CANCELED;
    if (_abortCts) {
        _abortCts->Cancel();
    }
}

platform::Task<EDebutRunResult> BotDebutController::RunStepsAsync(const DebutStepActionContext& context,
                                                                  platform::CancellationToken token) {
    if (_activePreset == nullptr || !_abortCts) {
        co_return token.IsCancellationRequested() ? EDebutRunResult::CANCELED : EDebutRunResult::COMPLETED;
    }
    // Held locally because Stop can null the member while a step is suspended.
    const BotDebutPresetConfig* preset = _activePreset;
    platform::CancellationTokenSource linked =
        platform::CancellationTokenSource::CreateLinkedTokenSource({token, _abortCts->Token()});
    const platform::CancellationToken runToken = linked.Token();
    while (_currentStepIndex < static_cast<int>(preset->Steps().size())) {
        if (runToken.IsCancellationRequested()) {
            co_return EDebutRunResult::CANCELED;
        }
        if (_lifecycleState == EDebutLifecycleState::RUNNING) {
            std::unique_ptr<IDebutStepAction> action =
                preset->Steps()[static_cast<std::size_t>(_currentStepIndex)]->CreateLogic(_instantiator);
            EDebutStepActionCompletion completion = EDebutStepActionCompletion::SUCCESS;
            try {
                completion = co_await action->ExecuteAsync(context, runToken);
            } catch (const platform::OperationCanceledError&) {
                // A step's own attack guard cancels inside its waits: an abort, unless the run itself is
                // over.
                completion = EDebutStepActionCompletion::ABORTED;
            }
            // Tested before the completion is used and before the index or state is written: a
            // step cut short by Stop also ends as ABORTED, and must be reported as CANCELED
            // without touching values a new Initialize may have set.
            if (runToken.IsCancellationRequested()) {
                co_return EDebutRunResult::CANCELED;
            }
            if (completion == EDebutStepActionCompletion::ABORTED) {
                _lifecycleState = EDebutLifecycleState::COMPLETED;
                co_return EDebutRunResult::ABORTED;
            }
            ++_currentStepIndex;
            continue;
        }
        try {
            co_await platform::NextFrame(runToken);
        } catch (const platform::OperationCanceledError&) {
            co_return EDebutRunResult::CANCELED;
        }
    }
    // Also reached when the bot was paused during the last step: the loop ends on the index alone,
    // so PAUSED becomes COMPLETED without a Resume.
    _lifecycleState = EDebutLifecycleState::COMPLETED;
    co_return EDebutRunResult::COMPLETED;
}

}  // namespace brevok::Bots
