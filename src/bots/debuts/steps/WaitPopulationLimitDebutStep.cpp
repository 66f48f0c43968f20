/*
 * Holds the debut until the owner's most populated building reaches its population limit.
 * CreateLogic builds the action through the container and must call Setup before handing it out,
 * because ExecuteAsync reads the config at once. The check then runs frame by frame until it holds
 * or the guard's token is cancelled.
 */
#include "bots/debuts/steps/WaitPopulationLimitDebutStep.h"

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "bots/debuts/DebutStepActionContext.h"
#include "bots/debuts/toolkit/BotDebutTargetSelector.h"
#include "bots/debuts/toolkit/DebutStepActionExecutor.h"
#include "bots/debuts/toolkit/DebutStepAttackAbortScope.h"
#include "platform/di/Container.h"

namespace brevok::Bots {

std::unique_ptr<IDebutStepAction> WaitPopulationLimitDebutStepActionConfig::CreateLogic(
    platform::di::Container& instantiator) const {
    auto action = instantiator.Instantiate<WaitPopulationLimitDebutStepAction>();
    action->Setup(*this);
    return action;
}

platform::Task<EDebutStepActionCompletion> WaitPopulationLimitDebutStepAction::ExecuteAsync(
    const DebutStepActionContext& context, platform::CancellationToken token) {
    DebutStepAttackAbortScope guard(_config->AbortWhenAttacked(), _buildingsEvents, context.Owner(), token);
    // The strongest building is looked up anew on each check, so it may change during the wait. It
    // is chosen by population, not by fullness: with 20 of 50 and 10 of 10, the first is tested
    // and the wait goes on.
    auto isFull = [&context] {
        const int strongest =
            BotDebutTargetSelector::FindStrongestOwnedBuildingIndex(context.Buildings(), context.Owner());
        // Owning nothing counts as not full, so the wait continues until a building is owned or
        // the token is cancelled.
        if (strongest < 0) {
            return false;
        }
        const Gameplays::Building& building = *context.Buildings()[static_cast<std::size_t>(strongest)];
        return building.CurrentPopulation() >= building.GetPopulation().CurrentPopulationLimit();
    };
    const bool held =
        co_await DebutStepActionExecutor::WaitUntilAsync(isFull, context.IsPaused(), guard.Token());
    co_return held ? EDebutStepActionCompletion::SUCCESS : EDebutStepActionCompletion::ABORTED;
}

}  // namespace brevok::Bots
