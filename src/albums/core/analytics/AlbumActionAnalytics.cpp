/*
 * Builds and sends the album_action event. Each public method picks the action name and passes the
 * reason on; Track puts them, with the rarity, into an event-data object whose GetData writes the
 * parameters.
 */
#include "albums/core/analytics/AlbumActionAnalytics.h"

#include <string>

#include "services/analytics/core/Analytic.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace brevok::App::Albums {
namespace {

class AlbumActionAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData {
public:
    // Copies both views into strings, so the object does not rely on the caller's text staying
    // alive.
    AlbumActionAnalyticsEventData(std::string_view action, std::string_view reason, EStickerRarity rarity)
        : _action(action), _reason(reason), _rarity(rarity) {}

    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override {
        data.Set("action", _action);
        data.Set("reason", _reason);
        // Only TrackGetSticker can bring a value other than NONE, so the other four events carry
        // just action and reason.
        if (_rarity != EStickerRarity::NONE) {
            data.Set("rarity", StickerRarityExtensions::ToAnalyticsKey(_rarity));
        }
    }

private:
    std::string _action;
    std::string _reason;
    EStickerRarity _rarity;
};

}  // namespace

void AlbumActionAnalytics::Track(std::string_view action, std::string_view reason, EStickerRarity rarity) {
    // Lives on the stack, so the pointer given to TrackEvent is good only until Track returns.
    const AlbumActionAnalyticsEventData data(action, reason, rarity);
    _analytic.TrackEvent(
        AnalyticsKeys::album_action,
        Dravik::Analytics::EAnalytic::REGIONAL_ANALYTICS | Dravik::Analytics::EAnalytic::CLOUD, &data, true);
}

void AlbumActionAnalytics::TrackGetStickersPack(std::string_view reason) {
    Track(AnalyticsKeys::get_pack, reason, EStickerRarity::NONE);
}

void AlbumActionAnalytics::TrackGetSticker(std::string_view reason, EStickerRarity rarity) {
    Track(AnalyticsKeys::get_card, reason, rarity);
}

void AlbumActionAnalytics::TrackGetVault(std::string_view reason) {
    Track(AnalyticsKeys::get_vault, reason, EStickerRarity::NONE);
}

void AlbumActionAnalytics::TrackColletStickersSetReward(std::string_view reason) {
    Track(AnalyticsKeys::set_reward, reason, EStickerRarity::NONE);
}

void AlbumActionAnalytics::TrackCollectAlbumReward(std::string_view reason) {
    Track(AnalyticsKeys::album_reward, reason, EStickerRarity::NONE);
}

}  // namespace brevok::App::Albums
