// How a bottom-menu tab draws its selection. The select widget of the real tabs moves its icon
// ("icon") to iconTarget, scales its title ("title") from nothing to full size, fades its
// selection background ("selected", an Image) in and hides its badges ("badges") while selected;
// the coming-soon widget of locked tabs flashes its icon ("icon") to iconTargetColor and back.
// Both apply a state at once or add their steps to the tabs view's sequence.
#pragma once

#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace platform {
class CanvasGroup;
class GameObject;
class Image;
class TweenManager;
}  // namespace platform

namespace brevok::BottomMenu {

class UIBaseBottomMenuTabWidget : public platform::Component {
public:
    [[nodiscard]] bool IsSelected() const { return _isSelected; }
    void SetState(bool isSelected) {
        _isSelected = isSelected;
        UpdateContent();
    }
    void SetStateAnimated(bool isSelected, platform::Sequence& sequence, platform::TweenManager& tweens) {
        _isSelected = isSelected;
        UpdateContentAnimated(sequence, tweens);
    }
    // Punches the icon (select kind); tweens may be null (then nothing).
    virtual void TryPlayPunchAnimation(platform::TweenManager& tweens) = 0;
    [[nodiscard]] virtual bool IsPunchPlaying() const { return false; }

protected:
    virtual void UpdateContent() = 0;
    virtual void UpdateContentAnimated(platform::Sequence& sequence, platform::TweenManager& tweens) = 0;

private:
    bool _isSelected = false;
};

class UISelectBottomMenuTabWidget final : public UIBaseBottomMenuTabWidget {
public:
    static void Register(platform::ComponentRegistry& registry);
    void TryPlayPunchAnimation(platform::TweenManager& tweens) override;
    [[nodiscard]] bool IsPunchPlaying() const override { return _punchScaleTween.IsActive(); }

protected:
    void Awake() override;
    void UpdateContent() override;
    void UpdateContentAnimated(platform::Sequence& sequence, platform::TweenManager& tweens) override;

private:
    platform::Ref<platform::Image> _selectedBackImage;
    platform::Ref<platform::GameObject> _titlePanel;
    platform::Ref<platform::GameObject> _iconPanel;
    platform::Ref<platform::CanvasGroup> _notifierPanel;
    bool _hideNotifiersWhenSelected = true;
    float _stepDuration = 0.15f;
    float _showDelay = 0.0f;
    glm::vec2 _iconPanelTargetPosition{0.0f, 24.0f};
    glm::vec2 _iconPanelStartPosition{0.0f, 0.0f};
    float _punchScaleStrength = 0.2f;
    float _punchScaleDuration = 0.3f;
    int _punchScaleVibrato = 6;
    platform::Tween _punchScaleTween;
};

class UIComingSoonBottomMenuTabWidget final : public UIBaseBottomMenuTabWidget {
public:
    static void Register(platform::ComponentRegistry& registry);
    void TryPlayPunchAnimation(platform::TweenManager&) override {}

protected:
    void Awake() override;
    void UpdateContent() override;
    void UpdateContentAnimated(platform::Sequence& sequence, platform::TweenManager& tweens) override;

private:
    platform::Ref<platform::GameObject> _selectedPanel;
    platform::Ref<platform::Image> _iconImage;
    float _stepDuration = 0.12f;
    float _showDelay = 0.0f;
    float _hideDelay = 0.3f;
    platform::Color _iconTargetColor{255, 212, 90, 255};
    platform::Color _startIconImageColor{255, 255, 255, 255};
};

}  // namespace brevok::BottomMenu
