// The common engine of every bot logic version: an opening (a scripted debut, or a random start
// delay), then a loop that waits for a free calculation slot, schedules the next decision time,
// takes a snapshot on the main thread, hands it to the derived logic's search (a worker task, polled
// once per frame) and raises the chosen command. The period between decisions counts from the start
// of a calculation, so a search longer than the period is followed by the next one at once. Waits are
// in battle time (BattleClock, frozen at time scale 0); a running search still completes and is applied.
//
// Each search gets a generator of its own, seeded from one draw of the battle's BotsRandom on the
// main thread as the search starts; that draw is the only one the search adds to the shared
// sequence, and the shared generator is never drawn off the main thread. One search per bot at a
// time. Stop cancels the loop: a search still running stops at its next candidate and its result is
// dropped. An opening that ends aborted hands the bot to the loop as a completed one does; only a
// cancelled opening ends the bot's flow. Main thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/types/PlayerType.h"
#include "bots/commands/BotCommand.h"
#include "bots/debuts/BotDebutRuntimeSession.h"
#include "bots/debuts/DebutDecisionDispatcher.h"
#include "bots/logic/BotSearch.h"
#include "bots/logic/BotSearchRunner.h"
#include "bots/logic/IBotLogic.h"
#include "bots/state/BotStateUtility.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/RunOnWorker.h"
#include "platform/async/Task.h"

namespace brevok::Gameplays {
class BattleClock;
class Building;
class BuildingsEventsBus;
}  // namespace brevok::Gameplays

namespace brevok::Bots {

class BaseBotPreset;
class BotBehaviourConfig;

class BaseBotLogic : public IBotLogic {
public:
    // The bytes of scratch memory one search may use.
    static constexpr std::size_t SEARCH_MEMORY_BUDGET = BotSearchRunner::SEARCH_MEMORY_BUDGET;

    BaseBotLogic(std::string typeName, BotsRandom& botsRandom, BotStateUtility& botStateUtility,
                 Gameplays::BuildingsEventsBus& buildingsEvents, Gameplays::ForcesBalance& forcesBalance,
                 Gameplays::GameplayStateController& gameplayStateController,
                 platform::di::Container& instantiator, Gameplays::BattleClock& battleClock);
    ~BaseBotLogic() override;
    BaseBotLogic(const BaseBotLogic&) = delete;
    BaseBotLogic& operator=(const BaseBotLogic&) = delete;

    virtual void Setup(const BotBehaviourConfig& behaviourConfig, const BaseBotPreset& preset);
    void SetLevelInfo(app::PlayerType owner, const Gameplays::Stage& stage) override;
    void Run() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

    [[nodiscard]] app::PlayerType Owner() const { return _owner; }
    [[nodiscard]] bool IsCalculationInProgress() const { return _isCalculationInProgress; }
    [[nodiscard]] bool IsReadyToReact() const { return _isReadyToReact; }
    [[nodiscard]] float NextCalculationDecisionTime() const { return _nextCalculationDecisionTime; }
    [[nodiscard]] BotDebutController& DebutController() { return _debutRuntimeSession.Controller(); }
    [[nodiscard]] const std::vector<Gameplays::Building*>& CurrentLevelBuildings() const {
        return _currentLevelBuildings;
    }
    [[nodiscard]] const BaseBotPreset* Preset() const { return _preset; }

protected:
    virtual void RaiseCommandGenerated(float weight, const BotCommand& command);
    // Called on the main thread with the snapshot and the search's own generator; returns at once.
    virtual platform::Task<BotCalculationResult> Calculate(app::PlayerType owner,
                                                           const BuildingStateInfos& infos,
                                                           BotSimulationState startState,
                                                           BotsRandom searchRandom,
                                                           platform::CancellationToken token) = 0;
    virtual float GetStartDelay();
    virtual float GetFirstDecisionDelay();
    virtual float GetNextDecisionDelay() = 0;

    void UpdateNextDecisionTime();
    void MarkCalculationInProgress(bool inProgress) { _isCalculationInProgress = inProgress; }
    // A generator for one search: one draw of the battle's. Main thread.
    [[nodiscard]] BotsRandom NewSearchRandom() { return _botsRandom.ForSearch(); }
    // True when seconds of battle time passed, false when cancelled; 0 or less completes at once.
    platform::Task<bool> DelayScaledSecondsAsync(float seconds, platform::CancellationToken token);
    // Polls task once per frame; true when it finished, false when token was cancelled first.
    template <class T>
    platform::Task<bool> WaitForTaskCompletionAsync(platform::Task<T> task,
                                                    platform::CancellationToken token);
    // Runs search on the worker pool over the context; the task ends canceled when token is.
    template <class Search>
    static platform::Task<BotCalculationResult> RunSearch(std::shared_ptr<BotSearchContext> context,
                                                          Search search, platform::CancellationToken token);
    // The battle's time (BattleClock): the clock of the snapshot's timestamps.
    [[nodiscard]] float Now() const;
    [[nodiscard]] const std::string& TypeName() const { return TYPE_NAME; }

    BotsRandom& _botsRandom;
    BotStateUtility& _botStateUtility;
    const BotBehaviourConfig* _behaviourConfig = nullptr;

private:
    platform::Task<> DecisionFlowAsync(app::PlayerType owner, platform::CancellationToken token);
    // False when the loop was cancelled.
    platform::Task<bool> TryMakeDecisionAsync(app::PlayerType owner, platform::CancellationToken token);
    platform::Task<bool> WaitNextDecisionTimeAsync(platform::CancellationToken token);
    void RaiseDebutCommandGenerated(const BotCommand& command) { RaiseCommandGenerated(1.0f, command); }
    [[nodiscard]] bool IsPaused() const { return _isPaused; }
    [[nodiscard]] std::string OwnerName() const;

    const std::string TYPE_NAME;
    Gameplays::BattleClock& _battleClock;
    app::PlayerType _owner = app::PlayerType::Neutral;
    bool _isCalculationInProgress = false;
    BotDebutRuntimeSession _debutRuntimeSession;
    DebutDecisionDispatcher _debutDecisionDispatcher;
    const BaseBotPreset* _preset = nullptr;
    std::vector<Gameplays::Building*> _currentLevelBuildings;
    bool _isReadyToReact = false;
    bool _isPaused = false;
    float _nextCalculationDecisionTime = 0.0f;
    std::optional<platform::CancellationTokenSource> _decisionsCancellationTokenSource;
    platform::Task<> _flow;
};

template <class T>
platform::Task<bool> BaseBotLogic::WaitForTaskCompletionAsync(platform::Task<T> task,
                                                              platform::CancellationToken token) {
    while (true) {
        if (task.Status() != platform::TaskStatus::Pending) {
            co_return !token.IsCancellationRequested();
        }
        if (token.IsCancellationRequested()) {
            co_return false;
        }
        co_await platform::NextFrame();
    }
}

template <class Search>
platform::Task<BotCalculationResult> BaseBotLogic::RunSearch(std::shared_ptr<BotSearchContext> context,
                                                             Search search,
                                                             platform::CancellationToken token) {
    return platform::RunOnWorker(
        platform::WorkerOptions{SEARCH_MEMORY_BUDGET},
        [context = std::move(context), search = std::move(search)](platform::WorkerContext& worker) mutable {
            context->Budget = &worker.Budget();
            BotCalculationResult result = search(*context);
            context->ChargeScratch();
            context->Budget = nullptr;
            return result;
        },
        std::move(token));
}

}  // namespace brevok::Bots
