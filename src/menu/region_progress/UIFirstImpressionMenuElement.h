// A menu element new to the player: the first time it is shown on this device it animates from its
// initial state (anchored position, scale, opacity) to its target state; ever after it stands in its
// target state at once. The settings store keeps, per element id, that it was shown (the id is
// customId when useCustomId is set, else the object's name, so objects of one name share it). The
// mark is written when the animation starts, so an element disabled mid-way counts as shown and ends
// in its target state. A showing asked for while the object is inactive waits for its next enable.
// Template fields: useCustomId, customId, container (node path; empty is this node), canvasGroup
// (node path; empty is this node), initialPosition, initialScale, initialOpacity, targetPosition,
// targetScale, targetOpacity, animationDelay, animationTime, animationCurve (ease name).
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class ComponentRegistry;
class ISettingsStore;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::UIKit {

class UIFirstImpressionMenuElement final : public platform::Component {
public:
    static constexpr std::string_view prefs_key_format = "_brevok.UIFirstImpressionMenuElement.{0}";

    struct AnimationState {
        glm::vec2 Position{0.0f, 0.0f};
        glm::vec2 Scale{1.0f, 1.0f};
        float Opacity = 1.0f;
    };

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::ISettingsStore& store);

    [[nodiscard]] bool IsFirstImpression() const { return _isFirstImpression; }
    [[nodiscard]] bool ShouldBeShown() const { return _shouldBeShown; }
    [[nodiscard]] bool IsAnimating() const { return _tween.IsActive(); }

    void Show();
    void SetState(const AnimationState& state);
    void PlayAnimation();
    void StopTween();
    void MarkAsShown();
    [[nodiscard]] bool WasShown() const;
    [[nodiscard]] std::string GetPrefsKey() const;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    [[nodiscard]] AnimationState InitialState() const {
        return {_initialPosition, _initialScale, _initialOpacity};
    }
    [[nodiscard]] AnimationState TargetState() const {
        return {_targetPosition, _targetScale, _targetOpacity};
    }
    [[nodiscard]] platform::GameObject* Node(const std::string& path) const;

    bool _useCustomId = false;
    std::string _customId;
    std::string _container;
    std::string _canvasGroup;
    glm::vec2 _initialPosition{0.0f, 0.0f};
    glm::vec2 _initialScale{0.0f, 0.0f};
    float _initialOpacity = 0.0f;
    glm::vec2 _targetPosition{0.0f, 0.0f};
    glm::vec2 _targetScale{1.0f, 1.0f};
    float _targetOpacity = 1.0f;
    float _animationDelay = 0.0f;
    float _animationTime = 0.5f;
    std::string _animationCurve = "OutBack";
    platform::ISettingsStore* _store = nullptr;
    bool _isFirstImpression = false;
    bool _shouldBeShown = false;
    bool _requestToShow = false;
    platform::Sequence _tween;
};

}  // namespace brevok::UIKit
