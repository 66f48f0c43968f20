/*
 * Copies the arguments of TrackGet into an event object and passes it to the analytics service.
 * The fields become named parameters in GetData, so all of them have to be set before the event is
 * tracked.
 */
#include "albums/core/analytics/StickerActionAnalytics.h"

#include <string>

#include "services/analytics/core/Analytic.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace brevok::App::Albums {
namespace {

class StickerActionAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData {
public:
    std::string _action;
    EStickerRarity _rarity = EStickerRarity::NONE;
    bool _isNew = false;
    int _uniqueStickers = 0;
    int _albumSize = 0;
    std::string _setName;
    int _setUnlockedStickers = 0;
    int _setTotalStickers = 0;
    std::string _stickerPackName;

    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override {
        data.Set("action", _action);
        data.Set("rarity", StickerRarityExtensions::ToAnalyticsKey(_rarity));
        data.Set("is_new", _isNew);
        data.Set("uniq_stickers", _uniqueStickers);
        data.Set("album_size", _albumSize);
        data.Set("set_name", _setName);
        // Sent as text, so 3 of 9 becomes "3/9". The fraction is not reduced, and a total of 0
        // needs no special case because nothing is divided.
        data.Set("set_completeness",
                 std::to_string(_setUnlockedStickers) + "/" + std::to_string(_setTotalStickers));
        data.Set("stickerpack_name", _stickerPackName);
    }
};

}  // namespace

// The counts are sent as the caller gives them, so it must take them after the unlock. Four of the
// parameters are plain ints, and the compiler will not notice if they change places.
void StickerActionAnalytics::TrackGet(EStickerRarity rarity, bool isNew, int uniqueStickers, int albumSize,
                                      std::string_view setName, int setUnlockedStickers, int setTotalStickers,
                                      std::string_view stickerPackName) {
    StickerActionAnalyticsEventData data;
    data._action = AnalyticsKeys::get;
    data._rarity = rarity;
    data._isNew = isNew;
    data._uniqueStickers = uniqueStickers;
    data._albumSize = albumSize;
    data._setName = setName;
    data._setUnlockedStickers = setUnlockedStickers;
    data._setTotalStickers = setTotalStickers;
    data._stickerPackName = stickerPackName;
    // The event lives on this function's stack, so its address must not be kept beyond the call.
    _analytic.TrackEvent(
        AnalyticsKeys::sticker_action,
        Dravik::Analytics::EAnalytic::REGIONAL_ANALYTICS | Dravik::Analytics::EAnalytic::CLOUD, &data, true);
}

}  // namespace brevok::App::Albums
