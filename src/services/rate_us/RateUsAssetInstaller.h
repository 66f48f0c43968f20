// Binds rate-us: its settings, the remote visibility config, the analytics and the service (eager).
// The level source, the popup presenter and the runtime platform come from the composition.
#pragma once

#include "services/rate_us/RateUsSettings.h"

namespace platform::di {
class Container;
}

namespace Dravik::Ratings {

class RateUsAssetInstaller {
public:
    explicit RateUsAssetInstaller(RateUsSettings settings) : _settings(std::move(settings)) {}
    void InstallBindings(platform::di::Container& container) const;

private:
    RateUsSettings _settings;
};

}  // namespace Dravik::Ratings
