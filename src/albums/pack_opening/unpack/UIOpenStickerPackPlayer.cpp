/*
 * Steps the pack's animator by hand and turns its output into scene changes. Awake loads the
 * controller, binds the tracks to setters and links the events handler; Update then advances the
 * animator by the frame's delta, and the setters write scale, height and alphas. Triggers go in
 * through the two Play methods, and string events come back into OnAnimationEvent, which raises
 * IssueTriggered or vibrates. Until Awake has created the animator, the enable, update, trigger
 * and reset methods do nothing. SetStyle works apart from the animator and can be called at any
 * time.
 */
#include "albums/pack_opening/unpack/UIOpenStickerPackPlayer.h"

#include "albums/pack_opening/unpack/UIVisualStyleSetter.h"
#include "app/components/AnimatorEventsHandler.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::App::Albums::PackOpening {

namespace {

// An empty reference drops the value, so a pack template without one of the groups still animates
// its other parts.
void SetAlpha(const platform::Ref<platform::CanvasGroup>& group, float alpha) {
    if (platform::CanvasGroup* target = group.Get()) {
        target->SetAlpha(alpha);
    }
}

}  // namespace

void UIOpenStickerPackPlayer::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIOpenStickerPackPlayer>(registry, "UIOpenStickerPackPlayer")
        .Field("visualWidget", &UIOpenStickerPackPlayer::_visualWidget)
        .Field("cardsContainer", &UIOpenStickerPackPlayer::_cardsContainer)
        .Field("animator", &UIOpenStickerPackPlayer::_animatorKey)
        .Field("animatorEventsHandler", &UIOpenStickerPackPlayer::_animatorEventsHandler)
        .Field("pack", &UIOpenStickerPackPlayer::_pack)
        .Field("packGroup", &UIOpenStickerPackPlayer::_packGroup)
        .Field("closedGroup", &UIOpenStickerPackPlayer::_closedGroup)
        .Field("openedGroup", &UIOpenStickerPackPlayer::_openedGroup)
        .Field("cardsGroup", &UIOpenStickerPackPlayer::_cardsGroup);
}

// Defined here because the header only forward-declares Animator, and the unique_ptr needs the
// complete type to delete it.
UIOpenStickerPackPlayer::UIOpenStickerPackPlayer() = default;
UIOpenStickerPackPlayer::~UIOpenStickerPackPlayer() = default;

// Keeps a plain pointer without ownership, so the controller must stay alive as long as events can
// arrive.
void UIOpenStickerPackPlayer::Construct(Dravik::Vibrations::VibrationsController& vibrationsController) {
    _vibrationsController = &vibrationsController;
}

void UIOpenStickerPackPlayer::Awake() {
    std::shared_ptr<const platform::AnimatorController> controller;
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    platform::Assets* assets = ui != nullptr ? ui->GetAssets() : nullptr;
    // A missing UI system, a missing asset store and a failed load all end in the same error
    // branch, with the controller left null.
    if (auto asset = assets != nullptr ? assets->Load(_animatorKey) : nullptr) {
        controller = platform::AnimatorController::Parse(asset->Bytes(), _animatorKey);
    } else {
        platform::Log::Error("UIOpenStickerPackPlayer", "Awake",
                             GetGameObject().Path() + ": no animator '" + _animatorKey + "'");
    }
    // Created even with a null controller, so the binding, the handler and the later calls have an
    // animator to work with.
    _packAnimator = std::make_unique<platform::Animator>(controller);
    // The tracks are bound before OnEnable's zero step, which would otherwise have no setters to
    // write the closed look through.
    BindProperties();
    if (_animatorEventsHandler.Get() == nullptr) {
        _animatorEventsHandler = platform::Ref<app::AnimatorEventsHandler>(
            GetGameObject().GetComponent<app::AnimatorEventsHandler>());
    }
    if (app::AnimatorEventsHandler* events = _animatorEventsHandler.Get()) {
        events->Bind(*_packAnimator);
        // The callback holds this object's raw pointer, so the id is kept for OnDestroy to
        // unsubscribe.
        _stringReceived =
            events->StringReceived.Subscribe([this](const std::string& name) { OnAnimationEvent(name); });
    } else {
        platform::Log::Error("UIOpenStickerPackPlayer", "Awake",
                             GetGameObject().Path() + ": no AnimatorEventsHandler, the pack never opens");
    }
}

void UIOpenStickerPackPlayer::BindProperties() {
    // An empty "pack" field makes this component's own object the animated node. The choice is
    // made once here; the two transform setters keep a Ref to it, so they skip their write when
    // the node is gone.
    platform::GameObject* pack = _pack.Get() != nullptr ? _pack.Get() : &GetGameObject();
    platform::Ref<platform::GameObject> packRef(pack);
    _packAnimator->BindProperty("packScale", [packRef](float value) {
        if (platform::GameObject* target = packRef.Get()) {
            target->GetTransform().SetLocalScale(glm::vec2(value));
        }
    });
    _packAnimator->BindProperty("packY", [packRef](float value) {
        if (platform::GameObject* target = packRef.Get()) {
            platform::Transform& transform = target->GetTransform();
            // Only y is animated and x is read back each time: a node at x 40 given the value -15
            // goes to (40, -15).
            transform.SetLocalPosition({transform.LocalPosition().x, value});
        }
    });
    // The alpha setters read their group fields through this object at each call; they live in the
    // animator this object owns.
    _packAnimator->BindProperty("packAlpha", [this](float value) { SetAlpha(_packGroup, value); });
    _packAnimator->BindProperty("closedAlpha", [this](float value) { SetAlpha(_closedGroup, value); });
    _packAnimator->BindProperty("openedAlpha", [this](float value) { SetAlpha(_openedGroup, value); });
    _packAnimator->BindProperty("cardsAlpha", [this](float value) { SetAlpha(_cardsGroup, value); });
}

void UIOpenStickerPackPlayer::OnEnable() {
    if (_packAnimator != nullptr) {
        // Enabled again it starts over closed; a zero step writes the closed look at once.
        _packAnimator->SetEnabled(true);
        _packAnimator->Update(0.0f);
    }
}

void UIOpenStickerPackPlayer::Update() {
    if (_packAnimator != nullptr && _packAnimator->IsEnabled()) {
        _packAnimator->Update(GetScene().Manager().Loop().GetClock().DeltaTime());
    }
}

// Switching the animator off here is the first half of the restart that OnEnable completes.
void UIOpenStickerPackPlayer::OnDisable() {
    if (_packAnimator != nullptr) {
        _packAnimator->SetEnabled(false);
    }
}

// The handler may be another object's component and outlive this one, so both its callback and its
// link to the animator are removed before they point at a destroyed pack.
void UIOpenStickerPackPlayer::OnDestroy() {
    if (app::AnimatorEventsHandler* events = _animatorEventsHandler.Get()) {
        events->StringReceived.Unsubscribe(_stringReceived);
        events->Unbind();
    }
}

void UIOpenStickerPackPlayer::SetStyle(const StickersPackStyleConfig& style) {
    if (UIVisualStyleSetter* visual = _visualWidget.Get()) {
        visual->SetStyle(style);
    }
}

// Only sets the trigger. The clips move in Update, so nothing plays while the animator is
// disabled.
void UIOpenStickerPackPlayer::PlayOpenAnimation() {
    if (_packAnimator != nullptr) {
        _packAnimator->SetTrigger(AnimationsKeys::open);
    }
}

void UIOpenStickerPackPlayer::PlayHideAnimation() {
    if (_packAnimator != nullptr) {
        _packAnimator->SetTrigger(AnimationsKeys::hide);
    }
}

// Switching off and on restarts the animator, and the zero step writes the closed look in this
// same call instead of at the next Update. A disabled pack is left alone, since OnEnable does the
// same restart later.
void UIOpenStickerPackPlayer::ResetAnimation() {
    if (_packAnimator != nullptr && _packAnimator->IsEnabled()) {
        _packAnimator->SetEnabled(false);
        _packAnimator->SetEnabled(true);
        _packAnimator->Update(0.0f);
    }
}

// Names other than these two, "finished" among them, fall through without effect.
void UIOpenStickerPackPlayer::OnAnimationEvent(std::string_view name) {
    if (name == AnimationEventsKeys::issue) {
        IssueTriggered.Invoke();
    } else if (name == AnimationEventsKeys::play_vibro) {
        if (_vibrationsController != nullptr) {
            _vibrationsController->Vibrate(Dravik::Vibrations::EVibrationId::SOFT_IMPACT);
        }
    }
}

}  // namespace brevok::App::Albums::PackOpening
