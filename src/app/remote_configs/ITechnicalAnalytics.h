// The technical start-up event ("technical" with a step name), as start-up code sends it. Implemented
// by the analytics services; code that may run without them takes it as an optional dependency.
#pragma once

#include <string_view>

namespace Quenby::RemoteConfigs {

class ITechnicalAnalytics {
public:
    virtual ~ITechnicalAnalytics() = default;
    virtual void TrackTechnicalEvent(std::string_view stepName) = 0;
};

}  // namespace Quenby::RemoteConfigs
