/*
 * Runs a view's show and hide as a small state machine. Show and Hide filter out calls that change
 * nothing and go to Begin, which announces the start, then either jumps to the end look or builds
 * a tween sequence; both ways end in Finish. The look at rest, _rest, is what animations lead to
 * or away from, and HiddenLook derives the other end from it. Event handlers run inside these
 * calls and may change the state, so the code checks it again after raising them. Awake must run
 * first: it fills the animations, _rest and the UI system pointer.
 */
#include "platform/ui/View.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/ViewRegistry.h"

namespace platform {

View::~View() {
    // Destroyed without OnDestroy (never awoken, or a scene torn down): still leave the registry.
    Unregister();
}

// The order matters: the effects are parsed before HiddenLook needs them, the canvas group exists
// before its alpha is read, and _rest is taken before the hidden look can overwrite it.
void View::Awake() {
    ReadTemplateAnimations();
    if (GetComponent<CanvasGroup>() == nullptr) {
        GetGameObject().AddComponent<CanvasGroup>();
    }
    _rest = CurrentLook();
    Register();
    if (_startHidden) {
        // Assigned directly and not through SetState, which would raise VisibilityChanged.
        _state = VisibilityState::Hidden;
        if (_deactivateWhenHidden) {
            GetGameObject().SetActive(false);
        } else {
            // The object stays active here, so its look has to hide it. A hide without effects
            // would give a hidden look equal to _rest; the show's effects are used then, for
            // instance alpha 0 when the show fades.
            Apply(HiddenLook(_hideAnimation.HasEffects() ? _hideAnimation : _showAnimation));
        }
    }
}

void View::OnDestroy() {
    KillAnimation();
    Unregister();
}

// Timing and ease are copied first, so they hold even if the effect words are rejected. A rejected
// list is logged and leaves that animation's effects as they were; the other list is still parsed.
void View::ReadTemplateAnimations() {
    _showAnimation.duration = _showDuration;
    _showAnimation.startDelay = _showDelay;
    _hideAnimation.duration = _hideDuration;
    _hideAnimation.startDelay = _hideDelay;
    _showAnimation.ease = _showEase;
    _hideAnimation.ease = _hideEase;
    const std::string where = GetGameObject().Path();
    std::string error;
    if (!ViewAnimation::TryParseEffects(_showEffects, _showAnimation, error)) {
        Log::Warning("View", "Awake", where + ": showEffects: " + error);
    }
    if (!ViewAnimation::TryParseEffects(_hideEffects, _hideAnimation, error)) {
        Log::Warning("View", "Awake", where + ": hideEffects: " + error);
    }
}

void View::Register() {
    _system = UiSystem::Of(GetGameObject());
    if (_system == nullptr) {
        Log::Warning("View", "Awake",
                     GetGameObject().Path() + ": not under a canvas with a UI system; the view " + _category +
                         "/" + _name + " cannot be found by name");
        return;
    }
    // The raw system pointer may outlive the system. This weak token expires with it, so
    // _systemAlive is checked before _system is used again.
    _systemAlive = _system->LifeToken();
    _system->Views().Add(*this);
    _registered = true;
}

void View::Unregister() {
    if (_registered && !_systemAlive.expired()) {
        _system->Views().Remove(*this);
    }
    // Cleared even if the system is already gone, which makes a second call harmless: OnDestroy
    // and the destructor both come here.
    _registered = false;
}

// The view leaves the registry under its old address and joins under the new one, so ViewRemoved
// handlers still read the old names. It also moves to the end of the registration order, which can
// change what Find returns among views sharing an address. An unregistered view just changes its
// strings.
void View::SetId(std::string category, std::string name) {
    const bool registered = _registered;
    Unregister();
    _category = std::move(category);
    _name = std::move(name);
    if (registered && !_systemAlive.expired()) {
        _system->Views().Add(*this);
        _registered = true;
    }
}

void View::SetHiddenLook(float alpha, float scale) {
    _hiddenAlpha = alpha;
    _hiddenScale = scale;
}

View::Look View::CurrentLook() const {
    Look look;
    if (const CanvasGroup* group = GetComponent<CanvasGroup>()) {
        look.alpha = group->Alpha();
    }
    look.scale = GetTransform().LocalScale();
    if (const RectTransform* rect = GetComponent<RectTransform>()) {
        look.position = rect->AnchoredPosition();
    }
    return look;
}

// Starts from _rest and changes just the parts the animation's effects touch, so a fade alone
// leaves scale and position at rest.
View::Look View::HiddenLook(const ViewAnimation& animation) const {
    Look look = _rest;
    if (animation.fade) {
        look.alpha = _hiddenAlpha;
    }
    if (animation.scale) {
        // Relative to the resting scale: with a factor of 0.8, a view resting at 0.5 hides at 0.4.
        look.scale = _rest.scale * _hiddenScale;
    }
    if (animation.slide != SlideDirection::None) {
        const RectTransform* rect = GetComponent<RectTransform>();
        const RectTransform* parent = rect != nullptr ? rect->ParentRect() : nullptr;
        // The slide distance is the parent's size, or the view's own when it has no parent rect,
        // or zero without a RectTransform. With a parent 1000 wide and a rest x of 100, Left gives
        // -900 and Right gives 1100.
        const glm::vec2 span = parent != nullptr ? parent->Size()
                               : rect != nullptr ? rect->Size()
                                                 : glm::vec2(0.0f);
        switch (animation.slide) {
            case SlideDirection::Left:
                look.position.x -= span.x;
                break;
            case SlideDirection::Right:
                look.position.x += span.x;
                break;
            case SlideDirection::Up:
                look.position.y += span.y;
                break;
            case SlideDirection::Down:
                look.position.y -= span.y;
                break;
            case SlideDirection::None:
                break;
        }
    }
    return look;
}

void View::Apply(const Look& look) {
    if (CanvasGroup* group = GetComponent<CanvasGroup>()) {
        group->SetAlpha(look.alpha);
    }
    GetTransform().SetLocalScale(look.scale);
    if (RectTransform* rect = GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(look.position);
    }
}

void View::KillAnimation() {
    _sequence.Kill();
    // Drops the handle as well, so _sequence does not go on naming a killed sequence.
    _sequence = Sequence();
}

void View::SetState(VisibilityState state) {
    // Stored before the event, so handlers read the new state and may call Show or Hide
    // themselves; callers cannot assume it is unchanged afterwards.
    _state = state;
    VisibilityChanged.Invoke(state);
}

void View::Show(bool instant) {
    if (_state == VisibilityState::Visible || _state == VisibilityState::IsShowing) {
        return;
    }
    Begin(true, instant);
}

void View::Hide(bool instant) {
    if (_state == VisibilityState::Hidden || _state == VisibilityState::IsHiding) {
        return;
    }
    Begin(false, instant);
}

// Common path of Show and Hide. The running animation is killed first, so its completion cannot
// finish a change that has been reversed.
void View::Begin(bool show, bool instant) {
    KillAnimation();
    const ViewAnimation& animation = show ? _showAnimation : _hideAnimation;
    // Just a fully hidden view is put at a start look. One interrupted while hiding keeps its
    // present look, and the tweens pick up from there.
    if (show && _state == VisibilityState::Hidden) {
        GameObject& object = GetGameObject();
        // An inactive view carries its resting look, so that can be read afresh. A view left
        // active while hidden wears the hidden look, and reading it here would make that the
        // target of the show; it keeps the earlier _rest.
        if (!object.ActiveSelf()) {
            // Code may have moved or scaled it while it was away.
            _rest = CurrentLook();
            object.SetActive(true);
        }
        // The start look comes from the show's own effects, whatever the hide used: hidden by a
        // fade and shown by a slide, the view starts at its resting alpha, off to one side.
        Apply(_rest);
        Apply(HiddenLook(animation));
    }
    SetState(show ? VisibilityState::IsShowing : VisibilityState::IsHiding);
    (show ? ShowStarted : HideStarted).Invoke();
    // A handler may have hidden, shown or destroyed it already.
    if (IsDestroyed() || _state != (show ? VisibilityState::IsShowing : VisibilityState::IsHiding)) {
        return;
    }
    const bool canAnimate = _system != nullptr && !_systemAlive.expired();
    if (instant || animation.IsInstant() || !canAnimate) {
        // The instant path still passes through the end look and Finish, so the finishing events
        // and deactivation are the same as after an animation.
        Apply(show ? _rest : HiddenLook(animation));
        Finish(show);
        return;
    }
    TweenManager& tweens = _system->Tweens();
    const Look target = show ? _rest : HiddenLook(animation);
    _sequence = tweens.NewSequence();
    _sequence.SetDelay(animation.startDelay).SetUpdate(_unscaledTime);
    // The timeline lasts the duration even when a part has nothing to move.
    _sequence.AppendInterval(animation.duration);
    // Joined tweens run alongside the interval, not after it: a delay of 0.1 and a duration of
    // 0.25 complete at 0.35, however many effects there are.
    auto join = [&](Tween tween) { _sequence.Join(tween.SetEase(animation.ease).SetUpdate(_unscaledTime)); };
    if (animation.fade) {
        if (CanvasGroup* group = GetComponent<CanvasGroup>()) {
            join(UiTween::Fade(tweens, *group, target.alpha, animation.duration));
        }
    }
    if (animation.scale) {
        join(UiTween::Scale(tweens, GetTransform(), target.scale, animation.duration));
    }
    if (animation.slide != SlideDirection::None) {
        if (RectTransform* rect = GetComponent<RectTransform>()) {
            join(UiTween::AnchorPos(tweens, *rect, target.position, animation.duration));
        }
    }
    // The sequence belongs to the tween manager and can complete after the view is destroyed, so
    // the callback holds a Ref and not this.
    Ref<View> self(*this);
    _sequence.OnComplete([self, show] {
        if (View* view = self.Get()) {
            // Cleared before Finish, whose handlers may start a new animation; clearing it
            // afterwards would lose that animation's handle.
            view->_sequence = Sequence();
            view->Finish(show);
        }
    });
}

void View::Finish(bool show) {
    if (show) {
        SetState(VisibilityState::Visible);
        ShowFinished.Invoke();
        return;
    }
    // The resting look must be restored here because Begin reads an inactive object's look as the
    // new _rest. Left at alpha 0, the next show would fade from 0 to 0. With deactivation off, the
    // hidden look stays on.
    if (_deactivateWhenHidden) {
        GetGameObject().SetActive(false);
        // Out of sight: back to its resting look for the next show.
        Apply(_rest);
    }
    SetState(VisibilityState::Hidden);
    HideFinished.Invoke();
    // A HideFinished handler may have shown the view again or destroyed it; OnHidden, where popups
    // destroy themselves, must then not run.
    if (_state == VisibilityState::Hidden && !IsDestroyed()) {
        OnHidden();
    }
}

}  // namespace platform
