// A fighter on screen: a small shape in its owner's colour, scaled and brightened by its stack
// look, that blinks when duplicated, fades when a battle modifier hides it, and carries the four
// skill overlays (berserker, carnage, speed-up, freeze), each held on by a counter. Pooled with its
// fighter: Reset brings it back to its spawned look. Main thread only.
#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "battle/views/IFighterView.h"
#include "platform/tween/Tween.h"

namespace platform {
class TweenManager;
}

namespace brevok::Gameplays {

class FighterView final : public IFighterView {
public:
    enum class Overlay { Berserker = 0, Carnage = 1, SpeedUp = 2, Freeze = 3 };
    static constexpr float DuplicateBlinkDuration = 0.3f;
    static constexpr float DuplicateBlinkDelay = 0.0f;

    explicit FighterView(platform::TweenManager& tweens) : _tweens(tweens) {}
    ~FighterView() override;
    FighterView(const FighterView&) = delete;
    FighterView& operator=(const FighterView&) = delete;

    void SetPositionAndRotation(glm::vec2 position, float rotationZ) override;
    void SetVisibleByModifier(bool isVisible, float fadeDuration) override;
    void ResetSkillEffects() override;
    void SetBerserkerActive(bool isActive) override { Switch(Overlay::Berserker, isActive); }
    void SetCarnageActive(bool isActive) override { Switch(Overlay::Carnage, isActive); }
    void SetSpeedUpActive(bool isActive) override { Switch(Overlay::SpeedUp, isActive); }
    void SetFreezeActive(bool isActive) override { Switch(Overlay::Freeze, isActive); }
    void PlayDuplicationAnimations(glm::vec2 offset, bool isDuplicate) override;

    // The owner's colour: the renderer's colour and the original colour both take it.
    void SetSkin(const glm::vec4& baseColor);
    // The stack look: the renderer colour (the original colour stays) and a scale over the base.
    void SetStackLook(const glm::vec4& color, float scaleMultiplier);
    // The renderer back to its original colour (alpha 0 while hidden by a modifier).
    void ResetColor();
    // Stops the blink and puts the colour back.
    void StopEffects();
    // Back to visible and the original colour (the fighter returned to its pool).
    void Disable();

    [[nodiscard]] const glm::vec4& Color() const { return _color; }
    [[nodiscard]] const glm::vec4& OriginalColor() const { return _originalColor; }
    [[nodiscard]] float ScaleMultiplier() const { return _scaleMultiplier; }
    [[nodiscard]] bool IsRendererEnabled() const { return _rendererEnabled; }
    [[nodiscard]] bool IsVisibleByModifier() const { return _isVisibleByModifier; }
    [[nodiscard]] bool IsOverlayShown(Overlay overlay) const {
        return _isVisibleByModifier && _overlayCounters[static_cast<int>(overlay)] > 0;
    }
    [[nodiscard]] glm::vec2 Position() const { return _position; }

private:
    void Switch(Overlay overlay, bool isActive);

    platform::TweenManager& _tweens;
    glm::vec4 _color{1.0f};
    glm::vec4 _originalColor{1.0f};
    glm::vec4 _duplicateColor{1.0f, 1.0f, 1.0f, 1.0f};
    float _scaleMultiplier = 1.0f;
    glm::vec2 _position{0.0f};
    float _rotationZ = 0.0f;
    std::array<int, 4> _overlayCounters{};
    platform::Tween _modifierVisibilityTween;
    platform::Tween _lastTween;
    bool _isVisibleByModifier = true;
    bool _rendererEnabled = true;
};

}  // namespace brevok::Gameplays
