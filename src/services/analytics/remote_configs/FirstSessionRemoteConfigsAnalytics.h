// The analytics side of the first-session remote-configuration report: the first-run flag of the
// install, the bool user property "first_session_rc_loaded", and the event of the same name (mask
// 12, common data appended).
#pragma once

#include "app/remote_configs/IFirstSessionRemoteConfigsAnalytics.h"
#include "platform/di/Inject.h"
#include "platform/sdk/DeviceIdentity.h"
#include "services/analytics/common/UserPropertiesBridge.h"
#include "services/analytics/core/Analytic.h"

namespace Dravik::Analytics {

class FirstSessionRemoteConfigsAnalytics final
    : public Quenby::RemoteConfigs::IFirstSessionRemoteConfigsAnalytics {
public:
    static constexpr std::string_view Name = "first_session_rc_loaded";

    using Interfaces = platform::di::Interfaces<Quenby::RemoteConfigs::IFirstSessionRemoteConfigsAnalytics>;
    using Inject = platform::di::Inject<Analytic&, UserPropertiesBridge&, platform::DeviceIdentity&>;
    FirstSessionRemoteConfigsAnalytics(Analytic& analytic, UserPropertiesBridge& userProperties,
                                       platform::DeviceIdentity& device)
        : _analytic(analytic), _userProperties(userProperties), _device(device) {}

    [[nodiscard]] bool IsFirstSession() const override { return _device.IsFirstRunAfterInstall(); }
    void SetFirstSessionRemoteConfigsLoaded(bool loaded) override { _userProperties.Set(Name, loaded); }
    void TrackFirstSessionRemoteConfigsLoaded() override {
        _analytic.TrackEvent(Name, AnalyticMask(12), true);
    }

private:
    Analytic& _analytic;
    UserPropertiesBridge& _userProperties;
    platform::DeviceIdentity& _device;
};

}  // namespace Dravik::Analytics
