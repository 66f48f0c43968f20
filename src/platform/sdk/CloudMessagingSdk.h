// Stand-in for the cloud SDK's messaging service, which hands out the device's push token. Register
// asks for a token: TokenReceived reports it on the next frame (Update phase), and again after each
// RefreshToken. A stand-in set to fail never reports one. Tokens are never logged or written.
// Main thread only; it must go before the frame loop it was given.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/loop/FrameLoop.h"

namespace platform {

class CloudMessagingSdk final {
public:
    CloudMessagingSdk(FrameLoop& loop, bool failRegistration = false);
    ~CloudMessagingSdk();
    CloudMessagingSdk(const CloudMessagingSdk&) = delete;
    CloudMessagingSdk& operator=(const CloudMessagingSdk&) = delete;

    void Register();
    // A new token, as when the service rotates it; reported only once registered.
    void RefreshToken();
    [[nodiscard]] bool IsRegistered() const { return _registered; }

    Event<const std::string&> TokenReceived;

private:
    void Deliver();

    FrameLoop& _loop;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _registered = false;
    bool _failRegistration = false;
};

}  // namespace platform
