// What the first-session report needs from analytics and the platform: whether this is the first
// session after installation, the bool user property "first_session_rc_loaded" and the event of the
// same name (regional analytics and cloud). Implemented by the analytics services.
#pragma once

namespace Quenby::RemoteConfigs {

class IFirstSessionRemoteConfigsAnalytics {
public:
    virtual ~IFirstSessionRemoteConfigsAnalytics() = default;
    [[nodiscard]] virtual bool IsFirstSession() const = 0;
    virtual void SetFirstSessionRemoteConfigsLoaded(bool loaded) = 0;
    virtual void TrackFirstSessionRemoteConfigsLoaded() = 0;
};

}  // namespace Quenby::RemoteConfigs
