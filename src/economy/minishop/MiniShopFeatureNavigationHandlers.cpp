/*
 * Links each source id to one feature's popup and turns the way that popup finishes into an exit
 * reason for the caller. Features that report through a callback are bridged to a task with a
 * TaskCompletionSource: the feature holds the completing callback while the caller awaits the
 * task. Daily operations passes the feature's own task through, and quests finishes without
 * waiting. The id lists are function-local statics, so the references handed out stay valid after
 * the call.
 */
#include "economy/minishop/MiniShopFeatureNavigationHandlers.h"

#include "economy/minishop/MiniShopSourceActionKeys.h"
#include "platform/async/TaskCompletionSource.h"

namespace brevok::MiniShop {
namespace {

// CANCEL once the feature's popup calls back.
platform::Task<app::EUIFlowExitReason> CancelWhenDone(IMiniShopCallbackFeature& feature) {
    platform::TaskCompletionSource<app::EUIFlowExitReason> done;
    feature.ShowPopup([done]() mutable { done.TrySetResult(app::EUIFlowExitReason::CANCEL); });
    return done.Task();
}

}  // namespace

const std::vector<std::string>& MiniShopQuestNavigationHandler::SourceIds() const {
    static const std::vector<std::string> ids{std::string(MiniShopSourceActionKeys::Quests)};
    return ids;
}

platform::Task<app::EUIFlowExitReason> MiniShopQuestNavigationHandler::NavigateAsync(
    MiniShopSourceData data) {
    // Show takes a string_view, so an implementation that keeps the collection id beyond this call
    // has to copy it.
    _quests.Show(data.Data);
    co_return app::EUIFlowExitReason::NAVIGATE;
}

const std::vector<std::string>& MiniShopIdleEarningNavigationHandler::SourceIds() const {
    static const std::vector<std::string> ids{std::string(MiniShopSourceActionKeys::IdleEarning)};
    return ids;
}

platform::Task<app::EUIFlowExitReason> MiniShopIdleEarningNavigationHandler::NavigateAsync(
    MiniShopSourceData) {
    return CancelWhenDone(_feature);
}

const std::vector<std::string>& MiniShopLuckyWheelNavigationHandler::SourceIds() const {
    static const std::vector<std::string> ids{std::string(MiniShopSourceActionKeys::LuckyWheel)};
    return ids;
}

platform::Task<app::EUIFlowExitReason> MiniShopLuckyWheelNavigationHandler::NavigateAsync(
    MiniShopSourceData) {
    return CancelWhenDone(_feature);
}

const std::vector<std::string>& MiniShopDailyOperationsNavigationHandler::SourceIds() const {
    static const std::vector<std::string> ids{std::string(MiniShopSourceActionKeys::DailyOperations)};
    return ids;
}

platform::Task<app::EUIFlowExitReason> MiniShopDailyOperationsNavigationHandler::NavigateAsync(
    MiniShopSourceData) {
    return _feature.ShowDailyOperationsPopupAsync();
}

const std::vector<std::string>& MiniShopRegionRushNavigationHandler::SourceIds() const {
    static const std::vector<std::string> ids{std::string(MiniShopSourceActionKeys::RegionRush)};
    return ids;
}

platform::Task<app::EUIFlowExitReason> MiniShopRegionRushNavigationHandler::NavigateAsync(
    MiniShopSourceData) {
    platform::TaskCompletionSource<app::EUIFlowExitReason> done;
    // False means the callback is not going to run, so the task is completed with NONE here;
    // otherwise the caller would wait forever. On true the task stays pending until the callback
    // sets CANCEL.
    if (!_feature.Open(MiniShopSourceActionKeys::Placement,
                       [done]() mutable { done.TrySetResult(app::EUIFlowExitReason::CANCEL); })) {
        done.TrySetResult(app::EUIFlowExitReason::NONE);
    }
    return done.Task();
}

}  // namespace brevok::MiniShop
