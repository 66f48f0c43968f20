/*
 * Takes the albums' turn in the window queue: generates an album, closes one whose time is up, or
 * grants packs for the running one. RequestShowWindow starts the turn and reports its end through
 * a callback; RequestShowWindowAsync picks an EWindowAction and carries it out. Expiry is stored
 * as a flag on the album and outranks the time check, so a turn that finds the flag set goes on to
 * the next album without repeating the expiry popup.
 */
#include "albums/core/window/AlbumsWindowQueueHandler.h"

#include <exception>

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/data/AlbumsSystem.h"
#include "albums/core/generation/AlbumGeneratorController.h"
#include "albums/core/grants/AlbumsAutoPackGrantController.h"
#include "albums/core/window/IAlbumsPopupController.h"
#include "app/info/IDateTimeProvider.h"
#include "battle/progress/ILevelProvider.h"
#include "menu/shell/WindowOrderIds.h"
#include "platform/core/Log.h"

namespace brevok::App::Albums {

namespace {

// The callback is held by value, so it lives in the coroutine across the await. The handler is
// only referenced and must outlive the turn.
platform::Task<void> RunThenComplete(AlbumsWindowQueueHandler& handler, std::function<void()> completed) {
    try {
        co_await handler.RequestShowWindowAsync();
    } catch (const std::exception& error) {
        // The queue waits for completed whatever happened to the turn.
        platform::Log::Error("AlbumsWindowQueueHandler", "RequestShowWindow", error.what());
    }
    if (completed) {
        completed();
    }
}

}  // namespace

AlbumsWindowQueueHandler::AlbumsWindowQueueHandler(
    AlbumsSystem& system, AlbumsCurrentRuntimeDataController& current, AlbumGeneratorController& generator,
    const AlbumsConfigProvider& config, IAlbumsPopupController& popups,
    const Gameplays::ILevelProvider& level, AlbumsAutoPackGrantController& grants,
    const Dravik::AppInfo::IDateTimeProvider& clock)
    : _system(system),
      _current(current),
      _generator(generator),
      _config(config),
      _popups(popups),
      _level(level),
      _grants(grants),
      _clock(clock),
      _windowOrderId(Menu::WindowOrderIds::Albums) {}

// The turn itself finds out whether there is anything to show; if not, it completes without a
// window.
bool AlbumsWindowQueueHandler::ShouldShowWindow(std::string_view) {
    return true;
}

void AlbumsWindowQueueHandler::RequestShowWindow(std::function<void()> completed, std::string_view) {
    RunThenComplete(*this, std::move(completed)).Forget();
}

platform::Task<void> AlbumsWindowQueueHandler::RequestShowWindowAsync() {
    const app::DateTime now = _clock.Now();
    // With an album present, the system and level checks of the other GetWindowAction are not
    // made; only the album's flag and its end time decide.
    if (_current.HasCurrentAlbumRuntimeData()) {
        AlbumRuntimeData album = _current.CurrentRuntimeData();
        switch (GetWindowAction(album, now)) {
            case EWindowAction::GENERATE_FIRST_ALBUM:
            case EWindowAction::GENERATE_NEXT_ALBUM:
                co_await GenerateAndShow(now);
                break;
            case EWindowAction::ALBUM_EXPIRED:
                co_await ShowExpiredPopup(album);
                break;
            case EWindowAction::NONE:
                _grants.TryGrant(album, now);
                break;
        }
        co_return;
    }
    if (GetWindowAction() == EWindowAction::GENERATE_FIRST_ALBUM) {
        co_await GenerateAndShow(now);
    }
}

AlbumsWindowQueueHandler::EWindowAction AlbumsWindowQueueHandler::GetWindowAction() const {
    if (!_system.IsEnabled() || !_system.IsInitialized()) {
        return EWindowAction::NONE;
    }
    // The level bound is inclusive: with albums available from level 5, level 4 gives NONE and
    // level 5 generates the first album.
    return _level.AbsoluteLevelNum() >= _generator.GetAvailableFromLevel()
               ? EWindowAction::GENERATE_FIRST_ALBUM
               : EWindowAction::NONE;
}

AlbumsWindowQueueHandler::EWindowAction AlbumsWindowQueueHandler::GetWindowAction(
    const AlbumRuntimeData& album, const app::DateTime& now) const {
    // Tested before the time, because a flagged album is normally past its end as well and would
    // otherwise get the expiry popup again.
    if (album.IsExpired) {
        return EWindowAction::GENERATE_NEXT_ALBUM;
    }
    return IsExpiredByTime(album, now) ? EWindowAction::ALBUM_EXPIRED : EWindowAction::NONE;
}

bool AlbumsWindowQueueHandler::IsExpiredByTime(const AlbumRuntimeData& album,
                                               const app::DateTime& now) const {
    const int days = _config.ConfigsContainer().AlbumsGenDataContainer().GetData(album.GenId).DurationInDays;
    app::DateTime end;
    // The cast comes before the multiplication so that the ticks are computed in 64 bits. An album
    // of 14 days started on 1 March at 10:00 ends on 15 March at 10:00, and that very moment
    // already counts as expired.
    if (!album.StartTimestamp().TryAddTicks(static_cast<std::int64_t>(days) * app::DateTime::TicksPerDay,
                                            end)) {
        // Past the calendar's end the album never ends; before its start it has.
        return days < 0;
    }
    return now >= end;
}

// The same time serves for generating the album and for the grant, so both agree on its first day.
// Packs are granted before the popup is awaited.
platform::Task<void> AlbumsWindowQueueHandler::GenerateAndShow(app::DateTime now) {
    AlbumRuntimeData album = _generator.GenerateRuntimeData(now);
    // The start pack; no daily pack is due on the album's first day.
    _grants.TryGrant(album, now);
    co_await _popups.ShowAlbumGenerated(album);
}

platform::Task<void> AlbumsWindowQueueHandler::ShowExpiredPopup(AlbumRuntimeData album) {
    // Saved before the popup: an app closed during it goes straight to the next album.
    _current.SetExpiredState(true, true);
    co_await _popups.ShowAlbumExpiredAsync(album);
    // The clock is read again because the popup may have stayed open for long; the next album is
    // generated with the time it closed, not the time the turn began.
    co_await GenerateAndShow(_clock.Now());
}

}  // namespace brevok::App::Albums
