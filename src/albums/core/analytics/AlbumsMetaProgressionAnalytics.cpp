/*
 * Maps the milestones of albums, sets and stickers onto one common event shape of id, type,
 * progress, action, days and season. The specific methods differ in the constants and numbers they
 * fill in, and all of them end in TrackMetaProgressionEvent. Nothing is remembered between calls,
 * so sending a start before an update, or a completion just once, is up to the caller.
 */
#include "albums/core/analytics/AlbumsMetaProgressionAnalytics.h"

#include <string>

#include "services/analytics/events/MetaProgressionAnalytics.h"

namespace brevok::App::Albums {
namespace {

// Set "3" becomes "album/3". The result is a temporary string at the call sites, alive until the
// whole call has returned, so passing it on as a view works.
std::string SetId(std::string_view setGenId) {
    return std::string(AlbumsMetaProgressionAnalytics::AnalyticsKeys::album) + "/" + std::string(setGenId);
}

}  // namespace

using Keys = AlbumsMetaProgressionAnalytics::AnalyticsKeys;

void AlbumsMetaProgressionAnalytics::TrackAlbumProgressStart(int season) {
    // The two zeros are the progress and the days.
    TrackMetaProgressionEvent(Keys::album, Keys::album, 0, Keys::start, 0, season);
}

void AlbumsMetaProgressionAnalytics::TrackSetProgressStart(std::string_view setGenId, int season) {
    TrackMetaProgressionEvent(SetId(setGenId), Keys::album_set, 0, Keys::start, 0, season);
}

void AlbumsMetaProgressionAnalytics::TrackAlbumProgressUpdate(int progress, int days, int season) {
    TrackMetaProgressionEvent(Keys::album, Keys::album, progress, Keys::update, days, season);
}

void AlbumsMetaProgressionAnalytics::TrackSetProgressUpdate(std::string_view setGenId, int progress, int days,
                                                            int season) {
    TrackMetaProgressionEvent(SetId(setGenId), Keys::album_set, progress, Keys::update, days, season);
}

void AlbumsMetaProgressionAnalytics::TrackAlbumProgressComplete(int days, int season) {
    // Nothing is calculated for a finished album, so the caller has no progress to pass.
    TrackMetaProgressionEvent(Keys::album, Keys::album, 100, Keys::complete, days, season);
}

void AlbumsMetaProgressionAnalytics::TrackSetProgressComplete(std::string_view setGenId, int progress,
                                                              int days, int season) {
    // Unlike for the album, the progress is the caller's value and is sent as given.
    TrackMetaProgressionEvent(SetId(setGenId), Keys::album_set, progress, Keys::complete, days, season);
}

void AlbumsMetaProgressionAnalytics::TrackAlbumProgressExpired(int progress, int days, int season) {
    TrackMetaProgressionEvent(Keys::album, Keys::album, progress, Keys::expired, days, season);
}

void AlbumsMetaProgressionAnalytics::TrackStickerFoundNew(EStickerRarity rarity, int setNumber, int days,
                                                          int season) {
    // The progress field carries the set number here, not a percentage: a sticker of set 4 is sent
    // with 4. Whoever reads the events has to look at the type first.
    TrackMetaProgressionEvent(StickerRarityExtensions::ToAnalyticsKey(rarity), Keys::album_sticker, setNumber,
                              Keys::found_new, days, season);
}

void AlbumsMetaProgressionAnalytics::TrackStickerFoundDuplicate(EStickerRarity rarity, int setNumber,
                                                                int days, int season) {
    // The fields are filled as for a new sticker, and the action alone tells the two apart.
    TrackMetaProgressionEvent(StickerRarityExtensions::ToAnalyticsKey(rarity), Keys::album_sticker, setNumber,
                              Keys::found_duplicate, days, season);
}

void AlbumsMetaProgressionAnalytics::TrackMetaProgressionEvent(std::string_view id, std::string_view type,
                                                               int progress, std::string_view action,
                                                               int days, int season) {
    _metaProgression.TrackEvent(id, type, progress, action, days, season);
}

}  // namespace brevok::App::Albums
