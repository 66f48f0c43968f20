// The albums' turn in the main-menu windows queue ("albums"). Each turn decides what is due: the
// first album once the player reaches the unlocking level (generated, its start pack queued, its
// popup shown), the expiry of an album whose time is over (marked expired and saved before its
// popup, then the next album generated), or else the album's due start and daily packs. The turn
// always completes: a failure in generation, a grant or a popup is logged and the queue goes on.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/time/DateTime.h"
#include "menu/shell/IOrderedShowWindow.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class IDateTimeProvider;
}
namespace brevok::Gameplays {
class ILevelProvider;
}

namespace brevok::App::Albums {

class AlbumGeneratorController;
class AlbumRuntimeData;
class AlbumsAutoPackGrantController;
class AlbumsConfigProvider;
class AlbumsCurrentRuntimeDataController;
class AlbumsSystem;
class IAlbumsPopupController;

class AlbumsWindowQueueHandler final : public Menu::IOrderedShowWindow {
public:
    enum class EWindowAction {
        NONE = 0,
        GENERATE_FIRST_ALBUM = 1,
        GENERATE_NEXT_ALBUM = 2,
        ALBUM_EXPIRED = 3,
    };

    using Interfaces = platform::di::Interfaces<Menu::IOrderedShowWindow>;
    using Inject =
        platform::di::Inject<AlbumsSystem&, AlbumsCurrentRuntimeDataController&, AlbumGeneratorController&,
                             const AlbumsConfigProvider&, IAlbumsPopupController&,
                             const Gameplays::ILevelProvider&, AlbumsAutoPackGrantController&,
                             const Dravik::AppInfo::IDateTimeProvider&>;
    AlbumsWindowQueueHandler(AlbumsSystem& system, AlbumsCurrentRuntimeDataController& current,
                             AlbumGeneratorController& generator, const AlbumsConfigProvider& config,
                             IAlbumsPopupController& popups, const Gameplays::ILevelProvider& level,
                             AlbumsAutoPackGrantController& grants,
                             const Dravik::AppInfo::IDateTimeProvider& clock);
    AlbumsWindowQueueHandler(const AlbumsWindowQueueHandler&) = delete;
    AlbumsWindowQueueHandler& operator=(const AlbumsWindowQueueHandler&) = delete;

    [[nodiscard]] const std::string& WindowOrderId() const override { return _windowOrderId; }
    [[nodiscard]] bool BreakTheQueueOnShow() const override { return false; }
    // Always true: the turn itself decides what is due.
    [[nodiscard]] bool ShouldShowWindow(std::string_view placement) override;
    // Starts the turn and returns; completed runs once when it is over.
    void RequestShowWindow(std::function<void()> completed, std::string_view placement) override;

    // The turn as a task (completed is called by RequestShowWindow after it).
    platform::Task<void> RequestShowWindowAsync();

    // Without an album: the first album when the feature is on, initialised and the level reached.
    [[nodiscard]] EWindowAction GetWindowAction() const;
    // With an album: next when it is marked expired, expired when its time is over at now.
    [[nodiscard]] EWindowAction GetWindowAction(const AlbumRuntimeData& album,
                                                const app::DateTime& now) const;
    // now at or after the album's start plus its duration in whole days.
    [[nodiscard]] bool IsExpiredByTime(const AlbumRuntimeData& album, const app::DateTime& now) const;

private:
    platform::Task<void> GenerateAndShow(app::DateTime now);
    platform::Task<void> ShowExpiredPopup(AlbumRuntimeData album);

    AlbumsSystem& _system;
    AlbumsCurrentRuntimeDataController& _current;
    AlbumGeneratorController& _generator;
    const AlbumsConfigProvider& _config;
    IAlbumsPopupController& _popups;
    const Gameplays::ILevelProvider& _level;
    AlbumsAutoPackGrantController& _grants;
    const Dravik::AppInfo::IDateTimeProvider& _clock;
    std::string _windowOrderId;
};

}  // namespace brevok::App::Albums
