/*
 * Turns the commands of one opponent's decision logic into decisions, and each move or defence
 * decision into a detached coroutine that sends fighters source by source. Setup has to come first
 * and SetLevelInfo second, because the logic, preset and building list they store are used later
 * without checks. Running sends share one cancellation source, created on demand and cancelled by
 * a stop, a pause or the destructor.
 */
#include "bots/setup/Bot.h"

#include <stdexcept>

#include "app/types/PlayerTypeExtensions.h"
#include "battle/buildings/Building.h"
#include "battle/levels/Stage.h"
#include "battle/state/BattleClock.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "bots/commands/BotCommandsUtility.h"
#include "bots/configs/BaseBotPreset.h"
#include "bots/configs/BotBehaviourConfig.h"
#include "bots/random/BotsRandom.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"

namespace brevok::Bots {

namespace {

// An owner value beyond the name table is given as its number, so an error text can be built for
// it too.
std::string NameOf(app::PlayerType owner) {
    const auto value = static_cast<std::size_t>(owner);
    return value < app::PlayerTypeExtensions::ALL_PLAYERS_NAMES.size()
               ? std::string(app::PlayerTypeExtensions::ALL_PLAYERS_NAMES[value])
               : std::to_string(value);
}

}  // namespace

Bot::Bot(BotsRandom& botsRandom, Gameplays::FightersWaveSpawner& fightersWaveSpawner,
         Gameplays::BattleClock& battleClock)
    : _botsRandom(botsRandom), _fightersWaveSpawner(fightersWaveSpawner), _battleClock(battleClock) {}

Bot::~Bot() {
    // Running coroutines hold this bot's address, so they are cancelled before its members go
    // away. The command handler holds it too, hence the unsubscribing before the logic stops: a
    // command raised while stopping finds no handler.
    StopSends();
    if (_botLogic) {
        _botLogic->CommandGenerated.Unsubscribe(_commandSubscription);
        _botLogic->Stop();
    }
    if (_botAbilityUseLogicProvider) {
        _botAbilityUseLogicProvider->Stop();
    }
}

// Keeps the addresses of preset and behaviour without owning them, so both must stay alive until
// the next set-up or the bot's end. The logic must not be null; the abilities may be.
void Bot::Setup(app::PlayerType owner, const BaseBotPreset& preset, const BotBehaviourConfig& behaviour,
                std::unique_ptr<BaseBotLogic> logic,
                std::unique_ptr<IBotLeaderAbilityUsageLogicProvider> abilities) {
    _owner = owner;
    _name = "Bot" + NameOf(owner);
    _behaviourConfig = &behaviour;
    _preset = &preset;
    // The subscription id belongs to the old logic's event, so it is used before both are
    // replaced.
    if (_botLogic) {
        _botLogic->CommandGenerated.Unsubscribe(_commandSubscription);
        _botLogic->Stop();
    }
    _botLogic = std::move(logic);
    _commandSubscription = _botLogic->CommandGenerated.Subscribe(
        [this](const BotCommand& command) { OnCommandGenerated(command); });
    if (_botAbilityUseLogicProvider) {
        _botAbilityUseLogicProvider->Stop();
    }
    _botAbilityUseLogicProvider = std::move(abilities);
}

void Bot::SetLevelInfo(const Gameplays::Stage& stage) {
    // Sends name buildings by their position in this list, so it keeps the stage's order.
    _buildings.assign(stage.Buildings().begin(), stage.Buildings().end());
    _botLogic->SetLevelInfo(_owner, stage);
    if (_botAbilityUseLogicProvider) {
        _botAbilityUseLogicProvider->SetLevelInfo(_owner, _preset->AbilityActivationDelay());
    }
}

void Bot::Run() {
    _botLogic->Run();
}

void Bot::Stop(bool isPause) {
    if (isPause) {
        _botLogic->Pause();
        StopSends();
        return;
    }
    _botLogic->Stop();
    StopSends();
    if (_botAbilityUseLogicProvider) {
        _botAbilityUseLogicProvider->Stop();
    }
}

// Only the logic picks up again; sends dropped by the pause are not restarted.
void Bot::Resume() {
    _botLogic->Resume();
}

void Bot::Move(BotSourceIds sources, int sourcesCount, int target, bool isPartialMove) {
    ExecuteDecision(
        BotDecision{EBotDecisionType::Move, std::move(sources), sourcesCount, target, isPartialMove});
}

void Bot::OnCommandGenerated(const BotCommand& command) {
    ExecuteDecision(Extensions::BotCommandsUtility::ConvertToDecision(command));
}

void Bot::ExecuteDecision(const BotDecision& decision) {
    // Recorded before the type is examined, so an unsupported type shows in LastDecision even
    // though the call then throws.
    _lastDecision = decision.Type;
    switch (decision.Type) {
        case EBotDecisionType::Wait:
            return;
        case EBotDecisionType::Move:
        case EBotDecisionType::Defence:
            if (!_sendsSource) {
                _sendsSource.emplace();
            }
            MoveRoutine(decision, _sendsSource->Token()).Forget();
            return;
    }
    throw std::out_of_range("Decision type '" + std::to_string(static_cast<int>(decision.Type)) +
                            "' is not supported for player '" + NameOf(_owner) + "'");
}

void Bot::StopSends() {
    if (_sendsSource) {
        // Resetting after the cancel makes the next move create a fresh source; a cancelled one
        // kept here would end later sends before their first building.
        _sendsSource->Cancel();
        _sendsSource.reset();
    }
}

// After each wait the token is tested before any member is read: a stopped bot's sends only wind down.
platform::Task<> Bot::MoveRoutine(BotDecision decision, platform::CancellationToken token) {
    // With owned sources 3, 5 and 7 and target 5, building 3 sends and a delay follows, then 5 is
    // skipped without a wait and 7 sends at once.
    for (int i = 0; i < decision.SourcesCount; ++i) {
        if (token.IsCancellationRequested()) {
            co_return;
        }
        const int source = (*decision.Sources)[static_cast<std::size_t>(i)];
        if (source == decision.Target || source < 0 || source >= static_cast<int>(_buildings.size()) ||
            decision.Target < 0 || decision.Target >= static_cast<int>(_buildings.size())) {
            continue;
        }
        Gameplays::Building* building = _buildings[static_cast<std::size_t>(source)];
        // Ownership is read when the source's turn comes, since the building may have been
        // captured during earlier delays.
        if (building->Owner() != _owner) {
            continue;
        }
        _fightersWaveSpawner.SpawnAndSend(*building, *_buildings[static_cast<std::size_t>(decision.Target)],
                                          decision.IsPartialMove);
        Sent.Invoke(source, decision.Target);
        // Drawn once per send made, the last included, so skipped sources use up no draw. A delay
        // of zero or less goes straight on to the next source.
        const float delay = _botsRandom.NextFloat(_behaviourConfig->SendingDelay());
        if (delay > 0.0f) {
            try {
                co_await _battleClock.Delay(delay, token);
            } catch (const platform::OperationCanceledError&) {
                co_return;
            }
        }
    }
}

}  // namespace brevok::Bots
