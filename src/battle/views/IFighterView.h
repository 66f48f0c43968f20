// What a fighter asks of its view: placement, the fade by a battle modifier and the skill overlays.
// Implemented by the presentation; a fighter without a view has none.
#pragma once

#include <glm/vec2.hpp>

namespace brevok::Gameplays {

class IFighterView {
public:
    virtual ~IFighterView() = default;
    virtual void SetPositionAndRotation(glm::vec2 position, float rotationZ) = 0;
    virtual void SetVisibleByModifier(bool isVisible, float fadeDuration) = 0;
    virtual void ResetSkillEffects() = 0;
    virtual void SetBerserkerActive(bool isActive) = 0;
    virtual void SetCarnageActive(bool isActive) = 0;
    virtual void SetSpeedUpActive(bool isActive) = 0;
    virtual void SetFreezeActive(bool isActive) = 0;
    // A duplicate grows back while sliding by offset; the copied fighter is punched. Both play their
    // duplication effect.
    virtual void PlayDuplicationAnimations(glm::vec2 /*offset*/, bool /*isDuplicate*/) {}
};

}  // namespace brevok::Gameplays
