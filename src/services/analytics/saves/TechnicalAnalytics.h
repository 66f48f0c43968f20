// Sends the one-record "technical" event of the start-up steps (mask 44, common data appended),
// carrying "first_start" true in every event of the first run after installation.
#pragma once

#include <string_view>

#include "app/remote_configs/ITechnicalAnalytics.h"
#include "platform/di/Inject.h"
#include "platform/sdk/DeviceIdentity.h"
#include "services/analytics/core/Analytic.h"

namespace Dravik::Analytics {

class TechnicalAnalytics final : public Quenby::RemoteConfigs::ITechnicalAnalytics {
public:
    using Interfaces = platform::di::Interfaces<Quenby::RemoteConfigs::ITechnicalAnalytics>;
    static constexpr std::string_view EventName = "technical";

    using Inject = platform::di::Inject<Analytic&, platform::DeviceIdentity&>;
    TechnicalAnalytics(Analytic& analytic, platform::DeviceIdentity& deviceIdentity)
        : _analytic(analytic), _deviceIdentity(deviceIdentity) {}

    // stepName as the senders name their steps ("init_start", a scene name + "_enter").
    void TrackTechnicalEvent(std::string_view stepName) override;

private:
    Analytic& _analytic;
    platform::DeviceIdentity& _deviceIdentity;
};

}  // namespace Dravik::Analytics
