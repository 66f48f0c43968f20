// "item_receive" for what the albums give: a pack ("sticker_pack", with its placement) and a sticker
// ("sticker", id "{sticker}/{rarity}", placement "sticker_pack_{pack}"); cost 0, cost type NONE.
#pragma once

#include <string_view>

#include "albums/core/data/EStickerRarity.h"
#include "app/types/ECostType.h"
#include "platform/di/Inject.h"

namespace Dravik::Analytics {
class CollectorAnalytics;
}

namespace brevok::App::Albums {

class AlbumsItemReceiveAnalytics final {
public:
    struct AnalyticsKeys {
        static constexpr std::string_view sticker_pack = "sticker_pack";
        static constexpr std::string_view sticker = "sticker";
    };

    using Inject = platform::di::Inject<Dravik::Analytics::CollectorAnalytics&>;
    explicit AlbumsItemReceiveAnalytics(Dravik::Analytics::CollectorAnalytics& collector)
        : _collector(collector) {}

    void TrackStickerPackReceived(std::string_view packId, std::string_view placement, int amount);
    void TrackStickerReceived(std::string_view stickerId, EStickerRarity rarity, std::string_view packId,
                              int amount);
    void TrackItemReceive(std::string_view id, std::string_view type, std::string_view placement, int amount,
                          app::ECostType costType = app::ECostType::NONE);

private:
    Dravik::Analytics::CollectorAnalytics& _collector;
};

}  // namespace brevok::App::Albums
