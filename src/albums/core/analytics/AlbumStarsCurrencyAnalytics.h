// "stars_currency" (regional analytics and cloud): {"item_id", "value"} for every earn (the amount)
// and spend (the amount negated) of album stars.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"

namespace Dravik::Analytics {
class Analytic;
}

namespace brevok::App::Albums {

class AlbumStarsCurrencyAnalytics final {
public:
    struct AnalyticsKeys {
        static constexpr std::string_view stars_currency = "stars_currency";
    };

    using Inject = platform::di::Inject<Dravik::Analytics::Analytic&>;
    explicit AlbumStarsCurrencyAnalytics(Dravik::Analytics::Analytic& analytic) : _analytic(analytic) {}

    void TrackEarn(std::string_view itemId, int value);
    void TrackSpend(std::string_view itemId, int value);

private:
    void Track(std::string_view itemId, int value);

    Dravik::Analytics::Analytic& _analytic;
};

}  // namespace brevok::App::Albums
