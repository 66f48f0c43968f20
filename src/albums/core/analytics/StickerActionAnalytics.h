// "sticker_action" (regional analytics and cloud): one event per sticker of an opened pack, sent right
// after the sticker was unlocked, with the album's and the set's counts at that moment.
#pragma once

#include <string_view>

#include "albums/core/data/EStickerRarity.h"
#include "platform/di/Inject.h"

namespace Dravik::Analytics {
class Analytic;
}

namespace brevok::App::Albums {

class StickerActionAnalytics final {
public:
    struct AnalyticsKeys {
        static constexpr std::string_view sticker_action = "sticker_action";
        static constexpr std::string_view get = "get";
    };

    using Inject = platform::di::Inject<Dravik::Analytics::Analytic&>;
    explicit StickerActionAnalytics(Dravik::Analytics::Analytic& analytic) : _analytic(analytic) {}

    // "action" "get", "rarity", "is_new", "uniq_stickers", "album_size", "set_name",
    // "set_completeness" ("{unlocked}/{total}") and "stickerpack_name".
    void TrackGet(EStickerRarity rarity, bool isNew, int uniqueStickers, int albumSize,
                  std::string_view setName, int setUnlockedStickers, int setTotalStickers,
                  std::string_view stickerPackName);

private:
    Dravik::Analytics::Analytic& _analytic;
};

}  // namespace brevok::App::Albums
