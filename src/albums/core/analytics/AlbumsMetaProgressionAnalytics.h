// "meta_progression" of albums, sets and found stickers: the album ("album", "album"), a set
// ("album/{set gen id}", "album/set") and a sticker ({rarity}, "album/sticker"), with the actions
// "start", "update", "complete", "expired", "found_new" and "found_duplicate".
#pragma once

#include <string_view>

#include "albums/core/data/EStickerRarity.h"
#include "platform/di/Inject.h"

namespace Dravik::Analytics {
// Declared only, because the class holds just a reference; the source file includes the full type.
class MetaProgressionAnalytics;
}

namespace brevok::App::Albums {

// Holds no state besides the reference to the event sender, so its calls do not depend on one
// another.
class AlbumsMetaProgressionAnalytics final {
public:
    // These texts go into the events unchanged, so editing one changes the reported data. The
    // album constant also serves as the prefix of the set ids.
    struct AnalyticsKeys {
        static constexpr std::string_view album = "album";
        static constexpr std::string_view start = "start";
        static constexpr std::string_view update = "update";
        static constexpr std::string_view complete = "complete";
        static constexpr std::string_view expired = "expired";
        static constexpr std::string_view found_new = "found_new";
        static constexpr std::string_view found_duplicate = "found_duplicate";
        static constexpr std::string_view album_set = "album/set";
        static constexpr std::string_view album_sticker = "album/sticker";
    };

    using Inject = platform::di::Inject<Dravik::Analytics::MetaProgressionAnalytics&>;
    explicit AlbumsMetaProgressionAnalytics(Dravik::Analytics::MetaProgressionAnalytics& metaProgression)
        : _metaProgression(metaProgression) {}

    // The season is the sole input, since a start is sent with progress 0 and day 0.
    void TrackAlbumProgressStart(int season);
    void TrackSetProgressStart(std::string_view setGenId, int season);
    void TrackAlbumProgressUpdate(int progress, int days, int season);
    // The progress is expected as a whole percentage; it is not checked or clamped on the way.
    void TrackSetProgressUpdate(std::string_view setGenId, int progress, int days, int season);
    // Always progress 100.
    void TrackAlbumProgressComplete(int days, int season);
    void TrackSetProgressComplete(std::string_view setGenId, int progress, int days, int season);
    void TrackAlbumProgressExpired(int progress, int days, int season);
    // The set number travels in the event's progress field. The analytics service passes 0 when it
    // cannot work the number out.
    void TrackStickerFoundNew(EStickerRarity rarity, int setNumber, int days, int season);
    void TrackStickerFoundDuplicate(EStickerRarity rarity, int setNumber, int days, int season);
    // The common path of the methods above. The id and type share one type, as do the three
    // numbers, so swapped arguments would compile without complaint.
    void TrackMetaProgressionEvent(std::string_view id, std::string_view type, int progress,
                                   std::string_view action, int days, int season);

private:
    // Not owned; the sender must outlive this object.
    Dravik::Analytics::MetaProgressionAnalytics& _metaProgression;
};

}  // namespace brevok::App::Albums
