/*
 * Builds and runs the two sending steps. Each config's CreateLogic makes a fresh action and hands
 * it the config; ExecuteAsync then opens an attack guard, waits for its condition, builds a
 * command and passes it to the context's dispatcher. The waits and the dispatch use the guard's
 * token instead of the caller's, so either the run's end or the guard can stop them. A wait that
 * fails ends the opening with ABORTED, while a command that cannot be built just skips the step.
 */
#include "bots/debuts/steps/WaitAndSendDebutSteps.h"

#include <vector>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "bots/debuts/DebutStepActionContext.h"
#include "bots/debuts/toolkit/BotDebutTargetSelector.h"
#include "bots/debuts/toolkit/DebutSendCommandBuilder.h"
#include "bots/debuts/toolkit/DebutStepActionExecutor.h"
#include "bots/debuts/toolkit/DebutStepAttackAbortScope.h"
#include "platform/async/CancellationRegistration.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/Container.h"

namespace brevok::Bots {

std::unique_ptr<IDebutStepAction> WaitAndAttackDebutStepActionConfig::CreateLogic(
    platform::di::Container& instantiator) const {
    auto action = instantiator.Instantiate<WaitAndAttackDebutStepAction>();
    // The container supplies the events bus; the config arrives here and must be set before the
    // action runs. The action keeps a pointer to it, so the config has to outlive the action.
    action->Setup(*this);
    return action;
}

std::unique_ptr<IDebutStepAction> WaitAndDefenceDebutStepActionConfig::CreateLogic(
    platform::di::Container& instantiator) const {
    auto action = instantiator.Instantiate<WaitAndDefenceDebutStepAction>();
    action->Setup(*this);
    return action;
}

// Refills _sourceBuffer on each call, so sources and target follow the current state of the map.
bool WaitAndAttackDebutStepAction::IsReady(const DebutStepActionContext& context) {
    // The request is capped by the buffer: a count of 6 waits for 4 buildings. With a count of 3
    // and 2 owned buildings the step keeps waiting instead of attacking with fewer.
    const int wanted = std::min(_config->SourceCount(), static_cast<int>(_sourceBuffer.size()));
    const int found = BotDebutTargetSelector::CollectStrongestOwnedBuildingIndices(
        context.Buildings(), context.Owner(), _config->SourceCount(), _sourceBuffer);
    if (found < wanted || found == 0) {
        return false;
    }
    // The first collected source is the reference building for choosing the target. A negative
    // result means that nothing fits at the moment, and the wait goes on.
    const int target = DebutSendCommandBuilder::ResolveTargetIndex(
        context.Buildings(), context.Owner(), _sourceBuffer[0], _config->NearestTargetRank(),
        _config->UseMainEnemyAsTarget(), false, _config->IncludeNeutral(), _config->IncludePlayer(),
        _config->IncludeEnemyBots());
    if (target < 0) {
        return false;
    }
    const float targetPopulation =
        static_cast<float>(context.Buildings()[static_cast<std::size_t>(target)]->CurrentPopulation());
    const float combined = static_cast<float>(
        BotDebutTargetSelector::GetCombinedPopulation(context.Buildings(), _sourceBuffer, found));
    // With an advantage of 0.25 and a target population of 20, the sources need 25 together: 24
    // keeps waiting, 25 is enough.
    return (_config->AdvantagePercent() + 1.0f) * targetPopulation <= combined;
}

platform::Task<EDebutStepActionCompletion> WaitAndAttackDebutStepAction::ExecuteAsync(
    const DebutStepActionContext& context, platform::CancellationToken token) {
    DebutStepAttackAbortScope guard(_config->AbortWhenAttacked(), _buildingsEvents, context.Owner(), token);
    auto ready = [this, &context] { return IsReady(context); };
    if (!co_await DebutStepActionExecutor::WaitUntilAsync(ready, context.IsPaused(), guard.Token())) {
        co_return EDebutStepActionCompletion::ABORTED;
    }
    BotCommand command;
    if (!DebutSendCommandBuilder::TryCreateSendCommand(
            context.Buildings(), context.Owner(), _sourceBuffer, _config->SourceCount(),
            _config->NearestTargetRank(), _config->UseMainEnemyAsTarget(), false, _config->IncludeNeutral(),
            _config->IncludePlayer(), _config->IncludeEnemyBots(), command)) {
        // No valid send is left, so the opening moves on to its next step.
        co_return EDebutStepActionCompletion::SUCCESS;
    }
    co_return co_await context.Dispatcher().ScheduleAsync(command, guard.Token());
}

platform::Task<bool> WaitAndDefenceDebutStepAction::WaitForIncomingAttackAsync(
    const DebutStepActionContext& context, platform::CancellationToken token) {
    // Both callbacks hold copies of this source that complete the same task. Whichever comes first
    // decides the result, and TrySetResult lets the later one pass without effect.
    platform::TaskCompletionSource<bool> source;
    const app::PlayerType owner = context.Owner();
    const platform::SubscriptionId sent = _buildingsEvents.FightersSent.Subscribe(
        [source, owner](Gameplays::Building& from, Gameplays::Building& to, int) mutable {
            // Transfers between the bot's own buildings do not count as an attack.
            if (to.Owner() == owner && from.Owner() != owner) {
                source.TrySetResult(true);
            }
        });
    // Without this a cancelled step would stay suspended until somebody attacked. It completes
    // with false instead of throwing, so the unsubscribe below runs on this path too.
    platform::CancellationRegistration registration =
        token.Register([source]() mutable { source.TrySetResult(false); });
    const bool result = co_await source.Task();
    _buildingsEvents.FightersSent.Unsubscribe(sent);
    co_return result;
}

bool WaitAndDefenceDebutStepAction::TryCreateDefenceCommand(const DebutStepActionContext& context,
                                                            BotCommand& command) {
    const auto buildings = context.Buildings();
    const app::PlayerType owner = context.Owner();
    // One owned building beyond the sources must remain as the target: 2 sources need 3 buildings.
    if (BotDebutTargetSelector::CountOwnedBuildings(buildings, owner) < _config->SourceCount() + 1) {
        return false;
    }
    const int found = BotDebutTargetSelector::CollectStrongestOwnedBuildingIndices(
        buildings, owner, _config->SourceCount(), _sourceBuffer);
    if (found == 0) {
        return false;
    }
    const int target =
        BotDebutTargetSelector::FindWeakestOwnedBuildingIndex(buildings, owner, _sourceBuffer, found);
    if (target < 0) {
        return false;
    }
    // Copies just the filled part of the buffer into a list the command shares, since the action
    // and its buffer are destroyed once the step is over.
    auto sources = std::make_shared<std::vector<int>>(_sourceBuffer.begin(), _sourceBuffer.begin() + found);
    command = BotCommand{ECommandType::Defence, std::move(sources), found, target, false, 1.0f};
    return true;
}

platform::Task<EDebutStepActionCompletion> WaitAndDefenceDebutStepAction::ExecuteAsync(
    const DebutStepActionContext& context, platform::CancellationToken token) {
    DebutStepAttackAbortScope guard(_config->AbortWhenAttacked(), _buildingsEvents, context.Owner(), token);
    // This wait does not look at the paused flag, so an attack sent while the bot is paused counts
    // as well.
    if (_config->WaitForIncomingAttack() && !co_await WaitForIncomingAttackAsync(context, guard.Token())) {
        co_return EDebutStepActionCompletion::ABORTED;
    }
    // Captures the context by reference, which holds because the context outlives the run.
    auto enough = [this, &context] {
        return BotDebutTargetSelector::CountOwnedBuildings(context.Buildings(), context.Owner()) >=
               _config->SourceCount() + 1;
    };
    if (!co_await DebutStepActionExecutor::WaitUntilAsync(enough, context.IsPaused(), guard.Token())) {
        co_return EDebutStepActionCompletion::ABORTED;
    }
    BotCommand command;
    if (!TryCreateDefenceCommand(context, command)) {
        co_return EDebutStepActionCompletion::SUCCESS;
    }
    co_return co_await context.Dispatcher().ScheduleAsync(command, guard.Token());
}

}  // namespace brevok::Bots
