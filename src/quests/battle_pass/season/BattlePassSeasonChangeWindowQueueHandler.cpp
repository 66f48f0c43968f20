/*
 * Lets the window queue drive the season flow: the flow's due check decides whether to show, and a
 * detached coroutine runs the flow and reports back through the callback.
 */
#include "quests/battle_pass/season/BattlePassSeasonChangeWindowQueueHandler.h"

#include "platform/core/Log.h"
#include "quests/battle_pass/season/BattlePassSeasonFlowService.h"

namespace brevok::BattlePass {

namespace {

// The coroutine frame owns completed because it is taken by value, but flow is only referenced and
// has to outlive the run.
platform::Task<void> RunThenComplete(BattlePassSeasonFlowService& flow, std::function<void()> completed) {
    try {
        co_await flow.RunAsync();
    } catch (const std::exception& error) {
        // The queue waits for completed whatever happened to the flow.
        platform::Log::Exception(error);
    }
    // Calling an empty std::function would throw, so a missing callback is skipped.
    if (completed) {
        completed();
    }
}

}  // namespace

bool BattlePassSeasonChangeWindowQueueHandler::ShouldShowWindow(std::string_view) {
    return _flow.ShouldRun();
}

void BattlePassSeasonChangeWindowQueueHandler::RequestShowWindow(std::function<void()> completed,
                                                                 std::string_view) {
    RunThenComplete(_flow, std::move(completed)).Forget();
}

}  // namespace brevok::BattlePass
