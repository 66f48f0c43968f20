// Sends "loading_time" (mask 12) with common data.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"
#include "services/analytics/core/Analytic.h"

namespace Dravik::Analytics {

class LoadingAnalytics final {
public:
    using Inject = platform::di::Inject<Analytic&>;
    explicit LoadingAnalytics(Analytic& analytic) : _analytic(analytic) {}

    // time in seconds; it is sent in whole milliseconds.
    void TrackLoadingTime(std::string_view action, float time, std::string_view placement);

private:
    Analytic& _analytic;
};

}  // namespace Dravik::Analytics
