/*
 * Listens to the current album's runtime data and translates its events into meta progression
 * reports. Initialize subscribes and stores the ids, Dispose removes the same subscriptions
 * through them, and in between each handler reads the runtime data afresh when its event arrives.
 * Found stickers do not come from a subscription: the code that issued a pack passes them to
 * TrackStickerFoundAnalytics.
 */
#include "albums/core/analytics/AlbumsAnalyticsService.h"

#include <charconv>
#include <cmath>
#include <string>

#include "albums/core/analytics/AlbumsMetaProgressionAnalytics.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "app/info/IDateTimeProvider.h"
#include "platform/core/Log.h"

namespace brevok::App::Albums {
namespace {

// Looks the set up and parses its whole GenId as an int: "12" gives 12, while an empty id, "12a"
// or a number too large for int gives 0 with a warning. A missing set is reported the same way, so
// the sticker's event is still sent.
int SetNumber(const AlbumRuntimeData& album, std::string_view setId) {
    const StickersSetRuntimeData* set = album.FindSetData(setId);
    if (set == nullptr) {
        platform::Log::Warning("AlbumsAnalyticsService", "TrackStickerFoundAnalytics",
                               "set " + std::string(setId) + " is not in the current album; set number 0");
        return 0;
    }
    int number = 0;
    const char* begin = set->GenId.data();
    const char* end = begin + set->GenId.size();
    const auto [next, error] = std::from_chars(begin, end, number);
    // from_chars stops at the first character that is not a digit without reporting an error, so
    // the end check is what rejects "12a" instead of reading it as 12.
    if (error != std::errc() || next != end) {
        platform::Log::Warning("AlbumsAnalyticsService", "TrackStickerFoundAnalytics",
                               "set row id " + set->GenId + " is not a number; set number 0");
        return 0;
    }
    return number;
}

}  // namespace

// The handlers capture this, so Dispose must run before the service is destroyed. Call it once per
// Dispose, because a second call would overwrite the ids needed to unsubscribe.
void AlbumsAnalyticsService::Initialize() {
    _dataUpdated =
        _runtimeDataController.DataUpdated.Subscribe([this](bool isNewData) { OnDataUpdated(isNewData); });
    _stickerUnlocked = _runtimeDataController.StickerUnlocked.Subscribe(
        [this](const std::string& setId, const std::string& stickerId) {
            OnStickerUnlocked(setId, stickerId);
        });
    _setCompleted = _runtimeDataController.SetCompleted.Subscribe(
        [this](const std::string& setId) { OnSetCompleted(setId); });
    _albumCompleted = _runtimeDataController.AlbumCompleted.Subscribe([this] { OnAlbumCompleted(); });
    _expired = _runtimeDataController.Expired.Subscribe([this] { OnExpired(); });
}

void AlbumsAnalyticsService::Dispose() {
    _runtimeDataController.DataUpdated.Unsubscribe(_dataUpdated);
    _runtimeDataController.StickerUnlocked.Unsubscribe(_stickerUnlocked);
    _runtimeDataController.SetCompleted.Unsubscribe(_setCompleted);
    _runtimeDataController.AlbumCompleted.Unsubscribe(_albumCompleted);
    _runtimeDataController.Expired.Unsubscribe(_expired);
}

AlbumsAnalyticsService::CommonTrackContext AlbumsAnalyticsService::GetCommonTrackContext() const {
    const AlbumRuntimeData album = _runtimeDataController.CurrentRuntimeData();
    // The integer division drops the started day: 47 hours after the start give 1, and the first
    // 24 hours give 0.
    const std::int64_t elapsed = _dateTimeProvider.Now().Ticks() - album.StartTimestamp().Ticks();
    return {album.Number, static_cast<int>(elapsed / app::DateTime::TicksPerDay)};
}

int AlbumsAnalyticsService::CalculateProgress(int found, int total) {
    // 0 / 0 in floating point is NaN, and converting that to int is undefined.
    if (total == 0) {
        return 0;
    }
    // The casts come before the division, as 3 / 8 in integers would be 0; here it gives 37.5,
    // which becomes 38.
    const float percent = static_cast<float>(found) / static_cast<float>(total) * 100.0f;
    // rint rounds in the default mode, to the nearest with halves to the even neighbour.
    return static_cast<int>(std::rint(percent));
}

void AlbumsAnalyticsService::TrackStickerFoundAnalytics(std::span<const FoundSticker> stickers) {
    const CommonTrackContext context = GetCommonTrackContext();
    const AlbumRuntimeData album = _runtimeDataController.CurrentRuntimeData();
    for (const FoundSticker& sticker : stickers) {
        const int setNumber = SetNumber(album, sticker.SetId);
        // The duplicate flag is tested first and wins over WasUnlocked. A sticker that was
        // unlocked earlier but is not flagged as a duplicate falls through both branches.
        if (sticker.IsDuplicate) {
            _analytics.TrackStickerFoundDuplicate(sticker.Rarity, setNumber, context.Days, context.Season);
        } else if (!sticker.WasUnlocked) {
            _analytics.TrackStickerFoundNew(sticker.Rarity, setNumber, context.Days, context.Season);
        }
    }
}

void AlbumsAnalyticsService::OnDataUpdated(bool isNewData) {
    // Other updates of the same album stop here, otherwise its start events would be sent again.
    if (!isNewData) {
        return;
    }
    const AlbumRuntimeData album = _runtimeDataController.CurrentRuntimeData();
    _analytics.TrackAlbumProgressStart(album.Number);
    for (const StickersSetRuntimeData& set : album.StickersSets()) {
        _analytics.TrackSetProgressStart(set.GenId, album.Number);
    }
}

void AlbumsAnalyticsService::OnStickerUnlocked(const std::string& setId, const std::string&) {
    const AlbumRuntimeData album = _runtimeDataController.CurrentRuntimeData();
    const CommonTrackContext context = GetCommonTrackContext();
    const StickersSetRuntimeData& set = album.GetSetData(setId);
    // Both percentages come from the same album data, so they describe one moment. With 4 of 9
    // stickers unlocked the set reports 44.
    _analytics.TrackSetProgressUpdate(set.GenId,
                                      CalculateProgress(set.UnlockedStickersCount(), set.StickersCount()),
                                      context.Days, context.Season);
    _analytics.TrackAlbumProgressUpdate(
        CalculateProgress(album.UnlockedStickersCount(), album.StickersCount()), context.Days,
        context.Season);
}

void AlbumsAnalyticsService::OnSetCompleted(const std::string& setId) {
    const AlbumRuntimeData album = _runtimeDataController.CurrentRuntimeData();
    const CommonTrackContext context = GetCommonTrackContext();
    const StickersSetRuntimeData& set = album.GetSetData(setId);
    // The progress is worked out from the set's counts, whereas the album's completion is sent
    // with a fixed value.
    _analytics.TrackSetProgressComplete(set.GenId,
                                        CalculateProgress(set.UnlockedStickersCount(), set.StickersCount()),
                                        context.Days, context.Season);
}

void AlbumsAnalyticsService::OnAlbumCompleted() {
    const CommonTrackContext context = GetCommonTrackContext();
    _analytics.TrackAlbumProgressComplete(context.Days, context.Season);
}

void AlbumsAnalyticsService::OnExpired() {
    // The progress is read when the event arrives, so the expired album must still be the current
    // one while Expired is being raised.
    const AlbumRuntimeData album = _runtimeDataController.CurrentRuntimeData();
    const CommonTrackContext context = GetCommonTrackContext();
    _analytics.TrackAlbumProgressExpired(
        CalculateProgress(album.UnlockedStickersCount(), album.StickersCount()), context.Days,
        context.Season);
}

}  // namespace brevok::App::Albums
