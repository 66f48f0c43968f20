/*
 * Keeps one playback factor in step across a set of animators and announces its changes. Boost and
 * Reset both go through ApplyTimBoost, while Add brings a newcomer to the current factor.
 */
#include "skins/boosters/screen/BoosterAnimatorSpeedController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/anim/Animator.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::Boosters {

void BoosterAnimatorSpeedController::Register(platform::ComponentRegistry& registry) {
    registry.Register<BoosterAnimatorSpeedController>("BoosterAnimatorSpeedController");
}

void BoosterAnimatorSpeedController::Add(platform::Animator& animator) {
    if (std::find(_animators.begin(), _animators.end(), &animator) != _animators.end()) {
        return;
    }
    _animators.push_back(&animator);
    animator.SetSpeed(_boostCoefficient);
}

void BoosterAnimatorSpeedController::Remove(platform::Animator& animator) {
    _animators.erase(std::remove(_animators.begin(), _animators.end(), &animator), _animators.end());
}

void BoosterAnimatorSpeedController::Boost(float factor) {
    // Set before the factor is applied, so listeners already read the new flag. It changes even
    // when the factor does not.
    _isBoosted = true;
    ApplyTimBoost(factor);
}

void BoosterAnimatorSpeedController::Reset() {
    _isBoosted = false;
    ApplyTimBoost(DEFAULT_BOOST_COEFFICIENT);
}

void BoosterAnimatorSpeedController::ApplyTimBoost(float factor) {
    if (std::fabs(factor - _boostCoefficient) < std::numeric_limits<float>::epsilon()) {
        return;
    }
    // Stored before the event, so a listener that reads BoostCoefficient gets the same value as
    // the event's argument.
    _boostCoefficient = factor;
    for (platform::Animator* animator : _animators) {
        animator->SetSpeed(factor);
    }
    SpeedMultiplierChanged.Invoke(factor);
}

}  // namespace brevok::Boosters
