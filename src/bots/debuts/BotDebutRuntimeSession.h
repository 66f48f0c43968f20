// One bot's opening across battles: the controller that runs it, the router that cancels it, and
// what the level gave it (owner, stage buildings, the preset's debut profile).
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "app/types/PlayerType.h"
#include "bots/debuts/BotDebutController.h"
#include "bots/debuts/DebutLifecycleTriggerRouter.h"

namespace brevok::Gameplays {
class Building;
}

namespace brevok::Bots {

class IBotDecisionDispatcher;

class BotDebutRuntimeSession {
public:
    BotDebutRuntimeSession(BotsRandom& botsRandom, Gameplays::ForcesBalance& forcesBalance,
                           Gameplays::GameplayStateController& gameplayStateController,
                           platform::di::Container& instantiator)
        : _controller(botsRandom, instantiator),
          _lifecycleTriggerRouter(forcesBalance, gameplayStateController) {}
    BotDebutRuntimeSession(const BotDebutRuntimeSession&) = delete;
    BotDebutRuntimeSession& operator=(const BotDebutRuntimeSession&) = delete;

    [[nodiscard]] BotDebutController& Controller() { return _controller; }
    [[nodiscard]] const BotDebutController& Controller() const { return _controller; }
    [[nodiscard]] bool ShouldUseSimulation() const { return _controller.ShouldUseSimulation(); }

    void SetLevelInfo(app::PlayerType owner, std::span<Gameplays::Building* const> buildings,
                      const BotDebutProfileConfig* profile);
    // Picks this battle's debut and starts watching the owner's death and the battle's stop.
    void Start();
    platform::Task<EDebutRunResult> RunPhaseAsync(IBotDecisionDispatcher& dispatcher,
                                                  std::function<bool()> isPaused,
                                                  platform::CancellationToken token);
    void Pause() { _controller.Pause(); }
    void Resume() { _controller.Resume(); }
    void Stop();

private:
    BotDebutController _controller;
    DebutLifecycleTriggerRouter _lifecycleTriggerRouter;
    app::PlayerType _owner = app::PlayerType::Neutral;
    std::vector<Gameplays::Building*> _buildings;
    const BotDebutProfileConfig* _profile = nullptr;
    bool _isConfigured = false;
};

}  // namespace brevok::Bots
