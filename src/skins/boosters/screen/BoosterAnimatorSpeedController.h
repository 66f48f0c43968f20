// The speed the opening screen plays at: the factor set as playback speed of every animation state
// machine it holds, and whether the player hurried the screen. Cards read the factor and hear of each
// change. A factor equal to the current one changes nothing and raises nothing. The animators are
// held by reference: remove one before it goes.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace platform {
class Animator;
class ComponentRegistry;
}  // namespace platform

namespace brevok::Boosters {

class BoosterAnimatorSpeedController final : public platform::Component {
public:
    static constexpr float DEFAULT_BOOST_COEFFICIENT = 1.0f;
    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] float BoostCoefficient() const { return _boostCoefficient; }
    [[nodiscard]] bool IsBoosted() const { return _isBoosted; }

    // Plays animator at the current factor from now on; an animator held already is not added twice.
    void Add(platform::Animator& animator);
    void Remove(platform::Animator& animator);
    // Marks the screen hurried and plays everything at factor.
    void Boost(float factor);
    // Clears the hurry and plays everything at the default factor.
    void Reset();
    // Sets the hurry flag only; the factor stays.
    void ChangeBoostState(bool isBoosted) { _isBoosted = isBoosted; }

    platform::Event<float> SpeedMultiplierChanged;

private:
    void ApplyTimBoost(float factor);

    std::vector<platform::Animator*> _animators;
    float _boostCoefficient = DEFAULT_BOOST_COEFFICIENT;
    bool _isBoosted = false;
};

}  // namespace brevok::Boosters
