// What every SDK's start-up configuration says about consent and timing: whether the SDK waits for
// the player's consent decision, whether it starts only with consent, and how long its initializer
// waits before it touches the SDK.
#pragma once

namespace Dravik::SDK {

struct BaseSdkConfig {
    bool WaitConsentDecision = false;
    bool InitOnlyIfConsentAccepted = false;
    double InitDelay = 0.0;  // seconds of scaled time
};

}  // namespace Dravik::SDK
