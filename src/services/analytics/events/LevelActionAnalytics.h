// Sends "level_action" (mask 36: no back end of this app has those bits, so it reaches
// nobody for now) with common data.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"
#include "services/analytics/core/Analytic.h"

namespace Dravik::Analytics {

class LevelActionAnalytics final {
public:
    using Inject = platform::di::Inject<Analytic&>;
    explicit LevelActionAnalytics(Analytic& analytic) : _analytic(analytic) {}

    // A level step of the given type and id, time in seconds since the level started.
    void TrackEvent(std::string_view type, std::string_view id, int time);

private:
    Analytic& _analytic;
};

}  // namespace Dravik::Analytics
