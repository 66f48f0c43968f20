/*
 * Turns moments of the booster opening into vibrations. Each Play method passes the same two
 * checks, that the vibration service has been injected and that the screen is not hurried, and
 * otherwise returns silently. The speed controller comes from the template field or from
 * SetSpeedController, and is asked anew on each call, so a hurry that starts midway silences the
 * vibrations that follow.
 */
#include "skins/boosters/screen/BoosterOpenVibrationsController.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "services/vibrations/EVibrationId.h"
#include "services/vibrations/VibrationsController.h"
#include "skins/boosters/screen/BoosterAnimatorSpeedController.h"

namespace brevok::Boosters {

using Dravik::Vibrations::EVibrationId;

void BoosterOpenVibrationsController::Register(platform::ComponentRegistry& registry,
                                               platform::di::ComponentInjectors& injectors) {
    injectors.Register<BoosterOpenVibrationsController>(registry, "BoosterOpenVibrationsController")
        .Field("boosterAnimatorSpeedController",
               &BoosterOpenVibrationsController::_boosterAnimatorSpeedController);
}

void BoosterOpenVibrationsController::Construct(Dravik::Vibrations::VibrationsController& vibrations) {
    _vibrations = &vibrations;
}

// Replaces the reference set by the template. Null is accepted and leaves the vibrations on.
void BoosterOpenVibrationsController::SetSpeedController(BoosterAnimatorSpeedController* speedController) {
    _boosterAnimatorSpeedController = platform::Ref<BoosterAnimatorSpeedController>(speedController);
}

bool BoosterOpenVibrationsController::IsNormalAnimationSpeed() const {
    const BoosterAnimatorSpeedController* speed = _boosterAnimatorSpeedController.Get();
    // Decided by the hurry flag, not by the playback factor: Boost(1.0f) counts as hurried, and
    // ChangeBoostState(false) restores vibrations while the factor stays raised.
    return speed == nullptr || !speed->IsBoosted();
}

void BoosterOpenVibrationsController::PlayOpenVibration() {
    if (_vibrations != nullptr && IsNormalAnimationSpeed()) {
        _vibrations->Vibrate(EVibrationId::WARNING);
    }
}

void BoosterOpenVibrationsController::PlayShowCardsVibration() {
    if (_vibrations != nullptr && IsNormalAnimationSpeed()) {
        _vibrations->Vibrate(EVibrationId::RIGID_IMPACT);
    }
}

// Uses the same impact as the cards' appearance, so the two differ only in when they are called.
void BoosterOpenVibrationsController::PlayHeartbeatVibration() {
    if (_vibrations != nullptr && IsNormalAnimationSpeed()) {
        _vibrations->Vibrate(EVibrationId::RIGID_IMPACT);
    }
}

}  // namespace brevok::Boosters
