// Additions to the vibration service: the settings screen's switch and the light impact the battle
// plays when the player's fighters strike an enemy building, at most one per cooldown of scaled
// game time so a stream of hits does not buzz continuously. Owned by the container. Main thread only.
#pragma once

#include "platform/core/Clock.h"
#include "platform/di/Inject.h"
#include "services/vibrations/VibrationSettings.h"
#include "services/vibrations/VibrationsController.h"

namespace Dravik::Vibrations {

class ExtendedVibration final {
public:
    using Inject = platform::di::Inject<VibrationSettings&, VibrationsController&, platform::Clock&>;
    ExtendedVibration(VibrationSettings& vibrationSettings, VibrationsController& vibrationsController,
                      platform::Clock& clock);
    ExtendedVibration(const ExtendedVibration&) = delete;
    ExtendedVibration& operator=(const ExtendedVibration&) = delete;

    // Turns the vibration switch to the opposite of its current value (saved at once).
    void Switch();
    // A LIGHT_IMPACT unless one was played less than PeekCooldown seconds of scaled time ago.
    void VibratePeekTimeout();

private:
    VibrationSettings& _vibrationSettings;
    VibrationsController& _vibrationsController;
    platform::Clock& _clock;
    double _lastPeekTimestamp = 0.0;
};

}  // namespace Dravik::Vibrations
