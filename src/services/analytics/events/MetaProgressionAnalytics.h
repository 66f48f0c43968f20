// Sends "meta_progression" (mask 44) with common data.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"
#include "services/analytics/core/Analytic.h"

namespace Dravik::Analytics {

class MetaProgressionAnalytics final {
public:
    using Inject = platform::di::Inject<Analytic&>;
    explicit MetaProgressionAnalytics(Analytic& analytic) : _analytic(analytic) {}

    // Progress of a meta feature.
    void TrackEvent(std::string_view id, std::string_view type, int progress, std::string_view action, int time, int seasonNum);

private:
    Analytic& _analytic;
};

}  // namespace Dravik::Analytics
