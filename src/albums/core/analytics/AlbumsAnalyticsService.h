// Turns the current album's changes into progress events: a new album's "start" (the album, then its
// sets in order), every unlock's set and album "update", a set's and the album's "complete", the
// album's "expired"; and, after a pack was issued, "found_new" / "found_duplicate" per sticker.
// Progress is found / total x 100 in single precision, rounded half to even (27.5 -> 28, 12.5 -> 12);
// the season is the album number and the time the whole days since the album's start.
#pragma once

#include <span>
#include <string_view>

#include "albums/core/data/EStickerRarity.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::App::Albums {

class AlbumsCurrentRuntimeDataController;
class AlbumsMetaProgressionAnalytics;

class AlbumsAnalyticsService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    // The current album's season and days since its start, taken once per report.
    struct CommonTrackContext {
        int Season = 0;
        int Days = 0;
    };

    // One sticker of an issued pack as the found-sticker report needs it.
    struct FoundSticker {
        std::string_view SetId;
        EStickerRarity Rarity = EStickerRarity::NONE;
        bool IsDuplicate = false;
        // The sticker was unlocked before the pack.
        bool WasUnlocked = false;
    };

    using Inject = platform::di::Inject<AlbumsCurrentRuntimeDataController&, AlbumsMetaProgressionAnalytics&,
                                        const Dravik::AppInfo::IDateTimeProvider&>;
    AlbumsAnalyticsService(AlbumsCurrentRuntimeDataController& runtimeData,
                           AlbumsMetaProgressionAnalytics& analytics,
                           const Dravik::AppInfo::IDateTimeProvider& dateTime)
        : _runtimeDataController(runtimeData), _analytics(analytics), _dateTimeProvider(dateTime) {}
    AlbumsAnalyticsService(const AlbumsAnalyticsService&) = delete;
    AlbumsAnalyticsService& operator=(const AlbumsAnalyticsService&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] CommonTrackContext GetCommonTrackContext() const;
    // found / total x 100 rounded half to even; 0 for a total of 0.
    [[nodiscard]] static int CalculateProgress(int found, int total);
    // The stickers of one issued pack in order: a duplicate "found_duplicate", a sticker not unlocked
    // before "found_new", nothing otherwise; the set number is the set's gen id as a decimal number
    // (0 when it is not one).
    void TrackStickerFoundAnalytics(std::span<const FoundSticker> stickers);

private:
    void OnDataUpdated(bool isNewData);
    void OnStickerUnlocked(const std::string& setId, const std::string& stickerId);
    void OnSetCompleted(const std::string& setId);
    void OnAlbumCompleted();
    void OnExpired();

    AlbumsCurrentRuntimeDataController& _runtimeDataController;
    AlbumsMetaProgressionAnalytics& _analytics;
    const Dravik::AppInfo::IDateTimeProvider& _dateTimeProvider;
    platform::SubscriptionId _dataUpdated = 0;
    platform::SubscriptionId _stickerUnlocked = 0;
    platform::SubscriptionId _setCompleted = 0;
    platform::SubscriptionId _albumCompleted = 0;
    platform::SubscriptionId _expired = 0;
};

}  // namespace brevok::App::Albums
