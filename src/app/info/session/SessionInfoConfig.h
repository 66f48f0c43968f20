// How long the app may stay in the background before coming back starts a new session.
#pragma once

namespace Dravik::AppInfo {

class SessionInfoConfig {
public:
    SessionInfoConfig() = default;
    explicit SessionInfoConfig(int sessionTimeout) : _sessionTimeout(sessionTimeout) {}

    // Seconds.
    [[nodiscard]] int SessionTimeout() const { return _sessionTimeout; }

private:
    int _sessionTimeout = 300;
};

}  // namespace Dravik::AppInfo
