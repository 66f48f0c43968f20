/*
 * Composes the id, type and placement of received packs and stickers and forwards them to the
 * collector. Both specific reports end in TrackItemReceive, which adds the fixed cost of 0.
 */
#include "albums/core/analytics/AlbumsItemReceiveAnalytics.h"

#include <string>

#include "services/analytics/events/CollectorAnalytics.h"

namespace brevok::App::Albums {

void AlbumsItemReceiveAnalytics::TrackStickerPackReceived(std::string_view packId, std::string_view placement,
                                                          int amount) {
    TrackItemReceive(packId, AnalyticsKeys::sticker_pack, placement, amount);
}

void AlbumsItemReceiveAnalytics::TrackStickerReceived(std::string_view stickerId, EStickerRarity rarity,
                                                      std::string_view packId, int amount) {
    // Sticker "s7" from pack "p2" gets the placement "sticker_pack_p2" and an id starting with
    // "s7/". The joined strings are temporaries that live until the call returns.
    TrackItemReceive(std::string(stickerId) + "/" + StickerRarityExtensions::ToAnalyticsKey(rarity),
                     AnalyticsKeys::sticker, "sticker_pack_" + std::string(packId), amount);
}

void AlbumsItemReceiveAnalytics::TrackItemReceive(std::string_view id, std::string_view type,
                                                  std::string_view placement, int amount,
                                                  app::ECostType costType) {
    _collector.TrackItemReceive(id, type, 0, costType, placement, amount);
}

}  // namespace brevok::App::Albums
