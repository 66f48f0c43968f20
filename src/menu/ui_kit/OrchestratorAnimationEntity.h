// One entry of an animation orchestration list: after its delay (game time) it fades a canvas
// group, scales or moves an object, activates an object and commands an orchestrator module, each
// part only when its control is on; each part may also set a value when the popup starts to show.
// An orchestration list is the entries placed on the orchestrator's object, in order. Template
// fields, each named as the record's field without the underscore: delay; isFadeControlEnabled,
// fadeCanvasGroup (path), fadeDuration, fadeValue, setFadeValueOnStart, fadeValueOnStart;
// isScaleControlEnabled, scaleTransform (path), scaleDuration, scaleValue ([x, y]), scaleEase,
// setScaleValueOnStart, scaleValueOnStart; isLocalPositionControlEnabled, positionTransform (path),
// positionChangeDuration, positionValue, positionEase, setPositionValueOnStart,
// positionValueOnStart; isActiveStateControlEnabled, activeStateObject (path),
// setActiveStateOnStart, activeStateOnStart; isModuleControlEnabled, moduleToControl (path),
// moduleCommand (0 NONE, 10 PLAY_ANIMATION). Eases by name (default "Linear").
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "menu/ui_kit/BaseUIOrchestratorModule.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenTag.h"

namespace platform {
class CanvasGroup;
class ComponentRegistry;
class GameObject;
class TweenManager;
}  // namespace platform

namespace brevok::UIKit {

class OrchestratorAnimationEntity final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] float Delay() const { return _delay; }
    [[nodiscard]] bool IsFadeControlEnabled() const { return _isFadeControlEnabled; }
    [[nodiscard]] platform::CanvasGroup* FadeCanvasGroup() const { return _fadeCanvasGroup.Get(); }
    [[nodiscard]] float FadeDuration() const { return _fadeDuration; }
    [[nodiscard]] float FadeValue() const { return _fadeValue; }
    [[nodiscard]] bool SetFadeValueOnStart() const { return _setFadeValueOnStart; }
    [[nodiscard]] float FadeValueOnStart() const { return _fadeValueOnStart; }
    [[nodiscard]] bool IsScaleControlEnabled() const { return _isScaleControlEnabled; }
    [[nodiscard]] platform::GameObject* ScaleTransform() const { return _scaleTransform.Get(); }
    [[nodiscard]] float ScaleDuration() const { return _scaleDuration; }
    [[nodiscard]] glm::vec2 ScaleValue() const { return _scaleValue; }
    [[nodiscard]] const std::string& ScaleEase() const { return _scaleEase; }
    [[nodiscard]] bool SetScaleValueOnStart() const { return _setScaleValueOnStart; }
    [[nodiscard]] glm::vec2 ScaleValueOnStart() const { return _scaleValueOnStart; }
    [[nodiscard]] bool IsLocalPositionControlEnabled() const { return _isLocalPositionControlEnabled; }
    [[nodiscard]] platform::GameObject* PositionTransform() const { return _positionTransform.Get(); }
    [[nodiscard]] float PositionChangeDuration() const { return _positionChangeDuration; }
    [[nodiscard]] glm::vec2 PositionValue() const { return _positionValue; }
    [[nodiscard]] const std::string& PositionEase() const { return _positionEase; }
    [[nodiscard]] bool SetPositionValueOnStart() const { return _setPositionValueOnStart; }
    [[nodiscard]] glm::vec2 PositionValueOnStart() const { return _positionValueOnStart; }
    [[nodiscard]] bool IsActiveStateControlEnabled() const { return _isActiveStateControlEnabled; }
    [[nodiscard]] platform::GameObject* ActiveStateObject() const { return _activeStateObject.Get(); }
    [[nodiscard]] bool SetActiveStateOnStart() const { return _setActiveStateOnStart; }
    [[nodiscard]] bool ActiveStateOnStart() const { return _activeStateOnStart; }
    [[nodiscard]] bool IsModuleControlEnabled() const { return _isModuleControlEnabled; }
    [[nodiscard]] BaseUIOrchestratorModule* ModuleToControl() const { return _moduleToControl.Get(); }
    [[nodiscard]] EOrchestratorModuleCommand ModuleCommand() const { return _moduleCommand; }

    // Authoring visibility: both the "on start" flag and its control are set.
    [[nodiscard]] bool ShouldShowSetFadeValueOnStart() const {
        return _setFadeValueOnStart && _isFadeControlEnabled;
    }
    [[nodiscard]] bool ShouldShowSetScaleValueOnStart() const {
        return _setScaleValueOnStart && _isScaleControlEnabled;
    }
    [[nodiscard]] bool ShouldShowSetActiveStateOnStart() const {
        return _setActiveStateOnStart && _isActiveStateControlEnabled;
    }
    [[nodiscard]] bool ShouldShowSetPositionValueOnStart() const {
        return _setPositionValueOnStart && _isLocalPositionControlEnabled;
    }

    // The "on start" values of every enabled part: alpha, scale, active state, local position.
    void SetStartAnimationValues() const;
    // Each starts its part after the delay (game time) when its control is on; the tweens carry
    // owner's tag, so killing it cancels them.
    void StartFade(platform::TweenManager& tweens, platform::TweenTag owner) const;
    void StartScale(platform::TweenManager& tweens, platform::TweenTag owner) const;
    void StartActiveState(platform::TweenManager& tweens, platform::TweenTag owner) const;
    void StartModule(platform::TweenManager& tweens, platform::TweenTag owner) const;
    void StartPosition(platform::TweenManager& tweens, platform::TweenTag owner) const;

    // The entries on object, in their order there.
    [[nodiscard]] static std::vector<platform::Ref<OrchestratorAnimationEntity>> EntitiesOn(
        platform::GameObject& object);
    // Every entry's "on start" values, in order; entries gone are skipped.
    static void ApplyStartValues(const std::vector<platform::Ref<OrchestratorAnimationEntity>>& entities);
    // Five passes over the entries, each starting one part of every entry without waiting: fades,
    // then scales, active states, module commands and moves.
    static void StartAnimations(const std::vector<platform::Ref<OrchestratorAnimationEntity>>& entities,
                                platform::TweenManager& tweens, platform::TweenTag owner);

private:
    float _delay = 0.0f;
    bool _isFadeControlEnabled = false;
    platform::Ref<platform::CanvasGroup> _fadeCanvasGroup;
    float _fadeDuration = 0.0f;
    float _fadeValue = 1.0f;
    bool _setFadeValueOnStart = false;
    float _fadeValueOnStart = 0.0f;
    bool _isScaleControlEnabled = false;
    platform::Ref<platform::GameObject> _scaleTransform;
    float _scaleDuration = 0.0f;
    glm::vec2 _scaleValue{1.0f, 1.0f};
    std::string _scaleEase = "Linear";
    bool _setScaleValueOnStart = false;
    glm::vec2 _scaleValueOnStart{1.0f, 1.0f};
    bool _isLocalPositionControlEnabled = false;
    platform::Ref<platform::GameObject> _positionTransform;
    float _positionChangeDuration = 0.0f;
    glm::vec2 _positionValue{0.0f, 0.0f};
    std::string _positionEase = "Linear";
    bool _setPositionValueOnStart = false;
    glm::vec2 _positionValueOnStart{0.0f, 0.0f};
    bool _isActiveStateControlEnabled = false;
    platform::Ref<platform::GameObject> _activeStateObject;
    bool _setActiveStateOnStart = false;
    bool _activeStateOnStart = false;
    bool _isModuleControlEnabled = false;
    platform::Ref<BaseUIOrchestratorModule> _moduleToControl;
    EOrchestratorModuleCommand _moduleCommand = EOrchestratorModuleCommand::NONE;
};

}  // namespace brevok::UIKit
