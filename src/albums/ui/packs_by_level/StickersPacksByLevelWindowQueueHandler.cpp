/*
 * Presents waiting wins as one turn of the window queue. RequestShowWindow takes a snapshot of the
 * progress, and RequestShowWindowAsync wraps the turn in the screen lock, the error handling and
 * the final callback. Inside it, ShowAsync decides from the snapshot whether to stop after the bar
 * animation or go on to the reward and the next entry. The steps pass the snapshot along by value,
 * while changes to the progress go through _runtimeData.
 */
#include "albums/ui/packs_by_level/StickersPacksByLevelWindowQueueHandler.h"

#include <exception>
#include <vector>

#include <fmt/format.h>

#include "albums/core/packs/AlbumsStickerPackProvider.h"
#include "albums/core/packs_by_level/StickersPacksByLevelWinsRuntimeDataController.h"
#include "albums/ui/collect/StickerPackCollectController.h"
#include "albums/ui/packs_by_level/StickersPacksByLevelViewsRegistry.h"
#include "albums/ui/packs_by_level/UIStickersPacksByLevel.h"
#include "menu/shell/PopupDISpawnService.h"
#include "menu/shell/UIErrorPopup.h"
#include "menu/shell/WindowOrderIds.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/WhenAll.h"
#include "platform/core/Log.h"
#include "platform/scene/Ref.h"

namespace brevok::App::Albums::StickersPacksByLevel {
namespace {

constexpr const char* Owner = "StickersPacksByLevelWindowQueueHandler";

}  // namespace

StickersPacksByLevelWindowQueueHandler::StickersPacksByLevelWindowQueueHandler(
    StickersPacksByLevelViewsRegistry& views, StickersPacksByLevelWinsRuntimeDataController& runtimeData,
    AlbumsStickerPackProvider& packs, StickerPackCollectController& collect,
    Menu::IGamePopupDiSpawnService& popups)
    : _views(views),
      _runtimeData(runtimeData),
      _packs(packs),
      _collect(collect),
      _popups(popups),
      _windowOrderId(Menu::WindowOrderIds::StickersPacksByLevel) {}

// The placement plays no part in the answer. Without a joined view the progress is not even read.
bool StickersPacksByLevelWindowQueueHandler::ShouldShowWindow(std::string_view) {
    StickersPacksByLevelViewData viewData;
    return _views.Count() > 0 && _runtimeData.TryGetViewData(viewData) && viewData.ShouldShowProgressWindow();
}

void StickersPacksByLevelWindowQueueHandler::RequestShowWindow(std::function<void()> completed,
                                                               std::string_view placement) {
    StickersPacksByLevelViewData viewData;
    // ShouldShowWindow keeps its view data to itself, so the data is read again here to fill the
    // snapshot for the turn.
    if (!ShouldShowWindow(placement) || !_runtimeData.TryGetViewData(viewData)) {
        // The queue waits for this callback, so it must run even when there is nothing to show.
        completed();
        return;
    }
    // Nobody awaits this task; RequestShowWindowAsync catches and logs what the turn throws.
    RequestShowWindowAsync(std::move(viewData), std::move(completed)).Forget();
}

platform::Task<void> StickersPacksByLevelWindowQueueHandler::RequestShowWindowAsync(
    StickersPacksByLevelViewData viewData, std::function<void()> completed) {
    // Declared outside the try block so that the unlock below can reach it after a failure. It is
    // empty if the spawn itself threw.
    platform::Ref<Menu::UIScreenLockerPopup> locker;
    try {
        locker = platform::Ref<Menu::UIScreenLockerPopup>(
            _popups.SpawnPopup<Menu::UIScreenLockerPopup>(Menu::UIScreenLockerPopup::POPUP_NAME, true));
        if (Menu::UIScreenLockerPopup* shown = locker.Get()) {
            shown->Show();
        }
        platform::Task<void> shown = ShowAsync(std::move(viewData));
        co_await shown;
    } catch (const std::exception& error) {
        // The queue must go on and the screen must not stay locked, whatever step failed.
        platform::Log::Error(Owner, "RequestShowWindowAsync",
                             std::string("the turn stopped: ") + error.what());
    } catch (...) {
        platform::Log::Error(Owner, "RequestShowWindowAsync", "the turn stopped on an unknown failure");
    }
    // Asked for again instead of reusing the earlier pointer, because the popup may have gone
    // during the awaits. The screen is unlocked before the callback lets the queue move on.
    if (Menu::UIScreenLockerPopup* shown = locker.Get()) {
        shown->Hide();
    }
    if (completed) {
        completed();
    }
}

platform::Task<void> StickersPacksByLevelWindowQueueHandler::ShowAsync(
    StickersPacksByLevelViewData viewData) {
    platform::Log::Info(Owner, "ShowAsync",
                        fmt::format("entry {}: wins {} -> {} of {}{}", viewData.RuntimeData.EntryIndex,
                                    viewData.LastWins(), viewData.CurrentWins(), viewData.TargetWins,
                                    viewData.IsRewardClaimed() ? ", pack already claimed" : ""));
    platform::Task<void> animated = OnEveryView(&UIStickersPacksByLevel::AnimateViewDataAsync, viewData);
    co_await animated;
    // Runs only after the bars have finished; an exception from the wait above skips it.
    _runtimeData.UpdateShowWinsCounter();
    // With a target of 5, 3 wins end the turn here, while 5 or 6 go on to the reward.
    if (viewData.TargetWins > viewData.CurrentWins()) {
        co_return;
    }
    // A claimed pack skips the whole reward step, including the bump, the hiding and the flight,
    // but the entry is still moved on below.
    if (!viewData.IsRewardClaimed()) {
        platform::Task<void> issued = IssueRewardAsync(viewData);
        co_await issued;
    }
    // Comes after the reward step, so a turn that stops during the flight leaves the entry in
    // place and marked as claimed. The next turn then skips the reward and gets here.
    _runtimeData.RegenerateWithNextEntryIndex(viewData);
    StickersPacksByLevelViewData next;
    // Read afresh because viewData still describes the finished entry. If there is no further
    // entry to show, the bump is skipped.
    if (_runtimeData.TryGetViewData(next)) {
        platform::Log::Info(
            Owner, "ShowAsync",
            fmt::format("next entry {}: 0 of {}", next.RuntimeData.EntryIndex, next.TargetWins));
        platform::Task<void> shown = OnEveryView(&UIStickersPacksByLevel::ShowAndPlayBumpAsync, next);
        co_await shown;
    }
    co_await platform::NextFrame();
}

platform::Task<void> StickersPacksByLevelWindowQueueHandler::IssueRewardAsync(
    StickersPacksByLevelViewData viewData) {
    // Queued without a commit of its own: the claimed mark's save commits both, so a kill in between
    // leaves neither.
    _packs.AddToQueue(viewData.RewardPackId, PackPlacement, false);
    // Queueing and marking both happen before the first co_await, so no frame passes between them
    // and a failed animation later cannot undo the claim.
    _runtimeData.MarkRewardAsClaimed(viewData);
    platform::Log::Info(Owner, "IssueRewardAsync", "pack " + viewData.RewardPackId + " queued");
    // Taken before the views hide, as the flight starts from this point afterwards. The views may
    // all have left during the bar animation, in which case the flight starts at (0, 0).
    const glm::vec2 bumpPosition = _views.Count() > 0 ? _views.GetView(0).BumpPosition() : glm::vec2(0.0f);
    platform::Task<void> hidden = OnEveryView(&UIStickersPacksByLevel::PlayBumpAndHideAsync, viewData);
    co_await hidden;
    // Starts only when the views have finished hiding, and carries an amount of 1 for the single
    // pack.
    platform::Task<void> flown = _collect.ShowAsync(viewData.RewardPackId, 1, bumpPosition);
    co_await flown;
    co_await platform::NextFrame();
}

// A plain function, not a coroutine: the viewData reference is used only during the call, and each
// action receives its own copy by value.
platform::Task<void> StickersPacksByLevelWindowQueueHandler::OnEveryView(
    platform::Task<void> (UIStickersPacksByLevel::*action)(StickersPacksByLevelViewData),
    const StickersPacksByLevelViewData& viewData) {
    std::vector<platform::Task<void>> running;
    running.reserve(_views.Views().size());
    // A copy: a view may leave the registry while the others start.
    const std::vector<UIStickersPacksByLevel*> views = _views.Views();
    // The actions are called one after another without awaiting in between, so the views animate
    // side by side and the joint wait lasts as long as the slowest.
    for (UIStickersPacksByLevel* view : views) {
        running.push_back((view->*action)(viewData));
    }
    return platform::WhenAll(std::move(running));
}

}  // namespace brevok::App::Albums::StickersPacksByLevel
