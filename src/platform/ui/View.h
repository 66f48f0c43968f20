// View: a screen or panel, addressed by category and name, shown and hidden
// with animations.
//
// States: Visible, IsShowing, IsHiding, Hidden. Show from Hidden or IsHiding
// raises VisibilityChanged(IsShowing) and ShowStarted, then, once its
// animation (start delay included) has played, VisibilityChanged(Visible) and
// ShowFinished; Hide mirrors it (HideStarted ... HideFinished). An instant
// change raises both pairs inside the call. Showing a view that is showing or
// visible does nothing (hiding likewise); a show during a hide starts from
// where the hide got to and the hide never finishes. A hidden view's object
// is deactivated unless deactivateWhenHidden is off; startHidden makes a
// view begin hidden (no events). Animations run on the UI system's tween
// manager, on unscaled time unless told otherwise; without a UI system
// changes are instant. A view joins the system's registry when it awakes
// under a canvas and leaves it when destroyed. Main thread only.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiFwd.h"
#include "platform/ui/ViewAnimation.h"

namespace platform {

enum class VisibilityState { Visible, Hidden, IsShowing, IsHiding };

class View : public Component {
public:
    View() = default;
    ~View() override;

    [[nodiscard]] const std::string& Category() const { return _category; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    // Changes the address; the registry follows.
    void SetId(std::string category, std::string name);

    [[nodiscard]] VisibilityState State() const { return _state; }
    [[nodiscard]] bool IsVisible() const { return _state == VisibilityState::Visible; }
    [[nodiscard]] bool IsHidden() const { return _state == VisibilityState::Hidden; }
    [[nodiscard]] bool IsShowing() const { return _state == VisibilityState::IsShowing; }
    [[nodiscard]] bool IsHiding() const { return _state == VisibilityState::IsHiding; }

    void Show(bool instant = false);
    void Hide(bool instant = false);

    // Awake sets them from the template's fields; edit them after that, before the next Show / Hide.
    [[nodiscard]] ViewAnimation& ShowAnimation() { return _showAnimation; }
    [[nodiscard]] ViewAnimation& HideAnimation() { return _hideAnimation; }
    void SetHiddenLook(float alpha, float scale);
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }
    void SetDeactivateWhenHidden(bool deactivate) { _deactivateWhenHidden = deactivate; }

    Event<> ShowStarted;
    Event<> ShowFinished;
    Event<> HideStarted;
    Event<> HideFinished;
    Event<VisibilityState> VisibilityChanged;

protected:
    // Popups begin hidden unless their template says otherwise.
    explicit View(bool startHidden) : _startHidden(startHidden) {}

    void Awake() override;
    void OnDestroy() override;
    // Runs after HideFinished's handlers; popups destroy themselves here.
    virtual void OnHidden() {}

private:
    friend struct detail::UiFields;

    struct Look {
        float alpha = 1.0f;
        glm::vec2 scale{1.0f};
        glm::vec2 position{0.0f};
    };

    void ReadTemplateAnimations();
    void Begin(bool show, bool instant);
    void Finish(bool show);
    void SetState(VisibilityState state);
    [[nodiscard]] Look CurrentLook() const;
    [[nodiscard]] Look HiddenLook(const ViewAnimation& animation) const;
    void Apply(const Look& look);
    void KillAnimation();
    void Register();
    void Unregister();

    std::string _category;
    std::string _name;
    VisibilityState _state = VisibilityState::Visible;
    ViewAnimation _showAnimation;
    ViewAnimation _hideAnimation;
    Look _rest;
    float _hiddenAlpha = 0.0f;
    float _hiddenScale = 0.8f;
    bool _startHidden = false;
    bool _deactivateWhenHidden = true;
    bool _unscaledTime = true;
    // Template values, read in Awake.
    float _showDuration = 0.25f;
    float _showDelay = 0.0f;
    float _hideDuration = 0.25f;
    float _hideDelay = 0.0f;
    std::string _showEffects;
    std::string _hideEffects;
    Ease _showEase = Ease::OutQuad;
    Ease _hideEase = Ease::OutQuad;
    Sequence _sequence;
    UiSystem* _system = nullptr;
    std::weak_ptr<const void> _systemAlive;
    bool _registered = false;
};

}  // namespace platform
