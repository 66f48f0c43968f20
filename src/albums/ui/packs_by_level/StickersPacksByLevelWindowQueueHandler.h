// The packs-by-wins turn in the main-menu windows queue ("stickers_packs_by_level"): when campaign
// wins wait to be presented, or a reached target has not been moved on from, it locks the screen,
// runs every view's bar up to the wins, and at the target queues its pack (placement
// "pack_by_wins", committed together with the claimed mark), plays the views' bump and hide, flies
// the pack from the first view to the albums tab, moves on to the next target and shows it. A pack
// already claimed by an earlier turn that stopped short is not queued again. However the turn ends,
// also when a step fails (logged), the screen is unlocked and the queue's callback runs once. Main
// thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "albums/core/packs_by_level/StickersPacksByLevelViewData.h"
#include "menu/shell/IOrderedShowWindow.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace brevok::Menu {
class IGamePopupDiSpawnService;
}
namespace brevok::App::Albums {
class AlbumsStickerPackProvider;
class StickerPackCollectController;
}  // namespace brevok::App::Albums

namespace brevok::App::Albums::StickersPacksByLevel {

class StickersPacksByLevelViewsRegistry;
class StickersPacksByLevelWinsRuntimeDataController;
class UIStickersPacksByLevel;

class StickersPacksByLevelWindowQueueHandler final : public Menu::IOrderedShowWindow {
public:
    static constexpr std::string_view PackPlacement = "pack_by_wins";

    using Interfaces = platform::di::Interfaces<Menu::IOrderedShowWindow>;
    using Inject =
        platform::di::Inject<StickersPacksByLevelViewsRegistry&,
                             StickersPacksByLevelWinsRuntimeDataController&, AlbumsStickerPackProvider&,
                             StickerPackCollectController&, Menu::IGamePopupDiSpawnService&>;
    StickersPacksByLevelWindowQueueHandler(StickersPacksByLevelViewsRegistry& views,
                                           StickersPacksByLevelWinsRuntimeDataController& runtimeData,
                                           AlbumsStickerPackProvider& packs,
                                           StickerPackCollectController& collect,
                                           Menu::IGamePopupDiSpawnService& popups);
    StickersPacksByLevelWindowQueueHandler(const StickersPacksByLevelWindowQueueHandler&) = delete;
    StickersPacksByLevelWindowQueueHandler& operator=(const StickersPacksByLevelWindowQueueHandler&) = delete;

    [[nodiscard]] const std::string& WindowOrderId() const override { return _windowOrderId; }
    [[nodiscard]] bool BreakTheQueueOnShow() const override { return false; }
    // A view is on screen and the progress has wins to present or a reached target to move on from.
    [[nodiscard]] bool ShouldShowWindow(std::string_view placement) override;
    // Starts the turn and returns; completed runs once when it is over (at once when there is nothing
    // to show).
    void RequestShowWindow(std::function<void()> completed, std::string_view placement) override;

    // The turn for viewData (the progress when the window was asked for); completed runs at its end.
    platform::Task<void> RequestShowWindowAsync(StickersPacksByLevelViewData viewData,
                                                std::function<void()> completed);

private:
    platform::Task<void> ShowAsync(StickersPacksByLevelViewData viewData);
    platform::Task<void> IssueRewardAsync(StickersPacksByLevelViewData viewData);
    // Starts action on every view now on screen and waits for all of them.
    platform::Task<void> OnEveryView(
        platform::Task<void> (UIStickersPacksByLevel::*action)(StickersPacksByLevelViewData),
        const StickersPacksByLevelViewData& viewData);

    StickersPacksByLevelViewsRegistry& _views;
    StickersPacksByLevelWinsRuntimeDataController& _runtimeData;
    AlbumsStickerPackProvider& _packs;
    StickerPackCollectController& _collect;
    Menu::IGamePopupDiSpawnService& _popups;
    std::string _windowOrderId;
};

}  // namespace brevok::App::Albums::StickersPacksByLevel
