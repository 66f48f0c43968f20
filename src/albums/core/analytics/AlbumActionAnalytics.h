// "album_action" (regional analytics and cloud): what the player gets of the albums, with a reason
// (the placement) and, for a sticker, its rarity. "rarity" is left out for NONE.
#pragma once

#include <string_view>

#include "albums/core/data/EStickerRarity.h"
#include "platform/di/Inject.h"

namespace Dravik::Analytics {
class Analytic;
}

namespace brevok::App::Albums {

class AlbumActionAnalytics final {
public:
    struct AnalyticsKeys {
        static constexpr std::string_view album_action = "album_action";
        static constexpr std::string_view get_pack = "get_pack";
        static constexpr std::string_view get_card = "get_card";
        static constexpr std::string_view get_vault = "get_vault";
        static constexpr std::string_view set_reward = "set_reward";
        static constexpr std::string_view album_reward = "album_reward";
    };

    using Inject = platform::di::Inject<Dravik::Analytics::Analytic&>;
    explicit AlbumActionAnalytics(Dravik::Analytics::Analytic& analytic) : _analytic(analytic) {}

    // A pack was added to the pack queue.
    void TrackGetStickersPack(std::string_view reason);
    // One sticker of an opened pack.
    void TrackGetSticker(std::string_view reason, EStickerRarity rarity);
    // A safe of the stars store was issued.
    void TrackGetVault(std::string_view reason);
    void TrackColletStickersSetReward(std::string_view reason);
    void TrackCollectAlbumReward(std::string_view reason);

private:
    void Track(std::string_view action, std::string_view reason, EStickerRarity rarity);

    Dravik::Analytics::Analytic& _analytic;
};

}  // namespace brevok::App::Albums
