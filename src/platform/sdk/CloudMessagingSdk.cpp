/*
 * Hands out push tokens through the frame loop: Register and RefreshToken both end in Deliver,
 * which posts the making and reporting of a token instead of doing it inside the call.
 */
#include "platform/sdk/CloudMessagingSdk.h"

#include <memory>

#include "platform/core/Random.h"

namespace platform {

CloudMessagingSdk::CloudMessagingSdk(FrameLoop& loop, bool failRegistration)
    : _loop(loop), _failRegistration(failRegistration) {}

CloudMessagingSdk::~CloudMessagingSdk() {
    *_alive = false;
}

void CloudMessagingSdk::Register() {
    // With failRegistration set, _registered stays false, which silences RefreshToken as well.
    if (_registered || _failRegistration) {
        return;
    }
    _registered = true;
    Deliver();
}

void CloudMessagingSdk::RefreshToken() {
    if (_registered) {
        Deliver();
    }
}

void CloudMessagingSdk::Deliver() {
    // The posted callback captures this, so it also carries a weak reference to the alive flag:
    // once the object is gone the flag has expired or reads false, and the callback returns before
    // touching a member.
    std::weak_ptr<bool> alive = _alive;
    _loop.Post(FramePhase::Update, [this, alive] {
        if (alive.expired() || !*alive.lock()) {
            return;
        }
        // An opaque token like the service's: random hex, fresh on each rotation.
        static constexpr char Hex[] = "0123456789abcdef";
        std::string token;
        for (int i = 0; i < 64; ++i) {
            token.push_back(Hex[Random::ForThisThread().Range(0, 16)]);
        }
        TokenReceived.Invoke(token);
    });
}

}  // namespace platform
