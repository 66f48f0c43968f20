/*
 * Drives a platform Animator from the component's life cycle. Awake loads and parses the
 * controller, ties named properties to setters on the node and connects the event relay; Update
 * then advances the animator by the frame's delta time. Enable requests may come before waking:
 * _isEnabled keeps them until Awake applies them.
 */
#include "offers/ui/UIAnimator.h"

#include "app/components/AnimatorEventsHandler.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSystem.h"

namespace brevok::OfferSystem::UI {

void UIAnimator::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIAnimator>("UIAnimator").Field("controller", &UIAnimator::_controller);
}

UIAnimator::UIAnimator() = default;
UIAnimator::~UIAnimator() = default;

// SetEnabled comes last, so a request stored before waking meets an animator whose properties and
// relay are already connected.
void UIAnimator::Awake() {
    std::shared_ptr<const platform::AnimatorController> controller;
    // A missing UI system, asset store or asset all end in the same logged branch, with the
    // controller left null.
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    platform::Assets* assets = ui != nullptr ? ui->GetAssets() : nullptr;
    if (auto asset = assets != nullptr ? assets->Load(_controller) : nullptr) {
        controller = platform::AnimatorController::Parse(asset->Bytes(), _controller);
    } else {
        platform::Log::Error("UIAnimator", "Awake", GetGameObject().Path() + ": no animator '" + _controller + "'");
    }
    // Created even with a null controller, so Animator() is set after waking and later calls need
    // no special case.
    _animator = std::make_unique<platform::Animator>(controller);
    BindProperties();
    if (auto* events = GetGameObject().GetComponent<app::AnimatorEventsHandler>()) {
        events->Bind(*_animator);
    }
    _animator->SetEnabled(_isEnabled);
}

void UIAnimator::BindProperties() {
    platform::Transform* transform = &GetTransform();
    // Looked up once: a canvas group added after waking is not driven, and without one "alpha"
    // stays unbound.
    platform::CanvasGroup* group = GetGameObject().GetComponent<platform::CanvasGroup>();
    if (group != nullptr) {
        _animator->BindProperty("alpha", [group](float value) { group->SetAlpha(value); });
    }
    _animator->BindProperty("scale", [transform](float value) { transform->SetLocalScale({value, value}); });
    // One-axis setters read the other axis back and keep it: with scale (1, 0.5), a "scaleX" of 2
    // gives (2, 0.5). "scale" overwrites both axes.
    _animator->BindProperty("scaleX", [transform](float value) {
        transform->SetLocalScale({value, transform->LocalScale().y});
    });
    _animator->BindProperty("scaleY", [transform](float value) {
        transform->SetLocalScale({transform->LocalScale().x, value});
    });
    _animator->BindProperty("x", [transform](float value) {
        transform->SetLocalPosition({value, transform->LocalPosition().y});
    });
    _animator->BindProperty("y", [transform](float value) {
        transform->SetLocalPosition({transform->LocalPosition().x, value});
    });
    _animator->BindProperty("rotation", [transform](float value) { transform->SetLocalRotation(value); });
}

void UIAnimator::Update() {
    if (_animator != nullptr && _animator->IsEnabled()) {
        _animator->Update(GetScene().Manager().Loop().GetClock().DeltaTime());
    }
}

// The flag is recorded in any case; before waking that is all that happens.
void UIAnimator::SetAnimatorEnabled(bool enabled) {
    _isEnabled = enabled;
    if (_animator != nullptr) {
        _animator->SetEnabled(enabled);
    }
}

// After waking the animator's own state answers, since callers can also reach it through
// Animator().
bool UIAnimator::IsAnimatorEnabled() const {
    return _animator != nullptr ? _animator->IsEnabled() : _isEnabled;
}

// The relay was bound to an animator this component owns, so the tie is cut before that animator
// is freed.
void UIAnimator::OnDestroy() {
    if (auto* events = GetGameObject().GetComponent<app::AnimatorEventsHandler>()) {
        events->Unbind();
    }
}

}  // namespace brevok::OfferSystem::UI
