/*
 * Carries out the developer actions on the live album, pack queue and stars, through the same
 * controllers that hold them, so their effects are real and saved where those controllers save.
 * Describe reads the state and returns text lines. Each action exists as an awaitable flow and as
 * a plain method that starts the flow through Run, which hands it to Logged and does not wait for
 * it.
 */
#include "albums/core/devtools/AlbumsDevActions.h"

#include <exception>

#include <fmt/format.h>

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/currency/AlbumStarsCurrencyProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/packs/AlbumsStickerPackProvider.h"
#include "albums/core/window/AlbumsCompletedAlbumController.h"
#include "albums/core/window/AlbumsCompletedStickerSetController.h"
#include "albums/core/window/AlbumsWindowQueueHandler.h"
#include "app/time/DateTimeExtensions.h"
#include "economy/currencies/Currency.h"
#include "platform/core/Log.h"

namespace brevok::App::Albums::DevTools {

namespace {

// Takes the flow by value so that the coroutine frame owns it until it ends. The method pointer is
// also held across the suspension, so it must outlive the flow; the callers here pass string
// literals.
platform::Task<void> Logged(platform::Task<void> flow, const char* method) {
    try {
        co_await flow;
    } catch (const std::exception& error) {
        platform::Log::Error("AlbumsDevActions", method, error.what());
    }
}

// Nothing awaits the forgotten task, so Logged has to report a failure itself.
void Run(platform::Task<void> flow, const char* method) {
    Logged(std::move(flow), method).Forget();
}

}  // namespace

std::vector<std::string> AlbumsDevActions::Describe() const {
    std::vector<std::string> lines;
    if (!_current.HasCurrentAlbumRuntimeData()) {
        lines.emplace_back("No album");
    } else {
        // One copy serves all the album lines below; a finished set shows, for example, "9/9,
        // reward claimed".
        const AlbumRuntimeData album = _current.CurrentRuntimeData();
        const int days =
            _config.ConfigsContainer().AlbumsGenDataContainer().GetData(album.GenId).DurationInDays;
        lines.push_back(fmt::format("Album {} (row {}) from {} for {} days{}", album.Number, album.GenId,
                                    album.StartTimestampString(), days, album.IsExpired ? ", expired" : ""));
        lines.push_back(fmt::format("Stickers {}/{}, start pack {}, last daily {}",
                                    album.UnlockedStickersCount(), album.StickersCount(),
                                    album.IsStartPackGranted ? "granted" : "not granted",
                                    album.DailyPackData._lastDailyPackIssueDateSerialized));
        for (const StickersSetRuntimeData& set : album.StickersSets()) {
            lines.push_back(fmt::format("  set {} (row {}): {}/{}{}", set.SetId, set.GenId,
                                        set.UnlockedStickersCount(), set.StickersCount(),
                                        set.IsRewardClaimed ? ", reward claimed" : ""));
        }
    }
    // The queue and stars lines are added without an album too.
    const std::vector<std::string> queue = _packs.PackIds();
    lines.push_back(fmt::format("Queue ({}): {}", queue.size(), fmt::join(queue, ", ")));
    lines.push_back(fmt::format("Stars: {}", _stars.Currency().Amount()));
    return lines;
}

platform::Task<void> AlbumsDevActions::OpenNextPackAsync() {
    if (!_current.HasCurrentAlbumRuntimeData()) {
        platform::Log::Info("AlbumsDevActions", "OpenNextPack", "no album");
        co_return;
    }
    const StickersIssueRewardsData rewards = _packs.OpenNextPack(_current.CurrentRuntimeData(), {});
    // An empty result is logged but does not end the flow: the loop has nothing to run over, and
    // the completion checks still follow, so a reward already due can be handled.
    if (rewards.IsEmpty()) {
        platform::Log::Info("AlbumsDevActions", "OpenNextPack", "no pack opened");
    }
    for (std::size_t i = 0; i < rewards.Rewards.size(); ++i) {
        const StickersIssueRewardsData::Entity& entity = rewards.Rewards[i];
        platform::Log::Info(
            "AlbumsDevActions", "OpenNextPack",
            fmt::format("pack {} sticker {}: {}/{} {} {}", rewards.PackId, i, entity.SetId,
                        entity.StickerData.Id, StickerRarityExtensions::MemberName(entity.StickerData.Rarity),
                        entity.IsDuplicate ? fmt::format("duplicate, {} stars", entity.DuplicateStarsAmount)
                                           : std::string("new")));
    }
    // The album is fetched again for each check, so the album check works on whatever the set
    // check left current.
    co_await _sets.TryShowAsync(_current.CurrentRuntimeData());
    co_await _album.TryShowAsync(_current.CurrentRuntimeData());
}

platform::Task<void> AlbumsDevActions::ExpireAsync() {
    if (_current.HasCurrentAlbumRuntimeData()) {
        AlbumRuntimeData album = _current.CurrentRuntimeData();
        const int days =
            _config.ConfigsContainer().AlbumsGenDataContainer().GetData(album.GenId).DurationInDays;
        app::DateTime start;
        // The day count is widened first, so the product is formed in 64 bits. A 30-day album
        // started on 31 May moves to 1 May, which puts its end at the old start. When the
        // subtraction fails, the album stays as it was.
        if (album.StartTimestamp().TryAddTicks(-static_cast<std::int64_t>(days) * app::DateTime::TicksPerDay,
                                               start)) {
            album.SetStartTimestamp(start);
            // The new start was set on a copy, so it takes effect through this call, which saves
            // at once and then raises DataUpdated(false).
            _current.UpdateCurrentAlbumRuntimeData(album, true);
            platform::Log::Info(
                "AlbumsDevActions", "Expire",
                "album " + std::to_string(album.Number) + " now starts " + album.StartTimestampString());
        }
    }
    // Runs in every case, also without an album. It must follow the update, so that the window
    // turn sees the moved start.
    co_await _window.RequestShowWindowAsync();
}

platform::Task<void> AlbumsDevActions::RunWindowTurnAsync() {
    co_await _window.RequestShowWindowAsync();
}

void AlbumsDevActions::OpenNextPack() {
    Run(OpenNextPackAsync(), "OpenNextPack");
}

void AlbumsDevActions::Expire() {
    Run(ExpireAsync(), "Expire");
}

void AlbumsDevActions::RunWindowTurn() {
    Run(RunWindowTurnAsync(), "RunWindowTurn");
}

}  // namespace brevok::App::Albums::DevTools
