// Sends "item_receive" and "item_preview" (mask 44) with common data. Cost types are the
// cost kind's member name ("real", "soft"); the records write them in lower case.
#pragma once

#include <string_view>

#include "app/types/ECostType.h"
#include "platform/di/Inject.h"
#include "services/analytics/core/Analytic.h"

namespace Dravik::Analytics {

class CollectorAnalytics final {
public:
    using Inject = platform::di::Inject<Analytic&>;
    explicit CollectorAnalytics(Analytic& analytic) : _analytic(analytic) {}

    // An item the player received.
    void TrackItemReceive(std::string_view id, std::string_view type, int cost, std::string_view costType,
                          std::string_view placement, int amount);
    // The same with the cost kind, sent as its lower-case member name.
    void TrackItemReceive(std::string_view id, std::string_view type, int cost, app::ECostType costType,
                          std::string_view placement, int amount);
    // An item the player looked at.
    void TrackItemPreview(std::string_view id, std::string_view type, std::string_view placement);

private:
    Analytic& _analytic;
};

}  // namespace Dravik::Analytics
