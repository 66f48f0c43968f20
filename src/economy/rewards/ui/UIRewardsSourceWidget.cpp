/*
 * Plays a gift box's opening animation and turns two of its named events into the caller's
 * callbacks. Construct finds the parts, builds the animator and binds its tracks to them, so it
 * has to run before the box can open. SetData fills in the pictures and the glow and switches the
 * object on or off. Show stores the callbacks and fires the trigger; names raised by the animation
 * come back through the events handler to OnAnimationEvent, which is subscribed in OnEnable and
 * dropped in OnDisable.
 */
#include "economy/rewards/ui/UIRewardsSourceWidget.h"

#include <algorithm>
#include <cstdint>

#include "app/components/AnimatorEventsHandler.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace project::Rewards {

void UIRewardsSourceWidget::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRewardsSourceWidget>(registry, "UIRewardsSourceWidget");
}

// Constructor and destructor are defaulted here, not in the header, because the unique_ptr member
// needs the complete Animator type, which the header only forward-declares.
UIRewardsSourceWidget::UIRewardsSourceWidget() = default;
UIRewardsSourceWidget::~UIRewardsSourceWidget() = default;

void UIRewardsSourceWidget::Construct(platform::Assets& assets, platform::FrameLoop& loop) {
    platform::GameObject& root = GetGameObject();
    platform::CanvasGroup* group = root.GetComponent<platform::CanvasGroup>();
    _canvasGroup = platform::Ref<platform::CanvasGroup>(
        group != nullptr ? group : &root.AddComponent<platform::CanvasGroup>());
    _box = platform::Ref<platform::GameObject>(root.Find("box"));
    _closedImage = platform::Ref<platform::Image>(platform::FindPart<platform::Image>(root, "box/closed"));
    _openImage = platform::Ref<platform::Image>(platform::FindPart<platform::Image>(root, "box/open"));
    _glowContainer = platform::Ref<platform::GameObject>(root.Find("glow"));
    app::AnimatorEventsHandler* events = root.GetComponent<app::AnimatorEventsHandler>();
    _animatorEvents = platform::Ref<app::AnimatorEventsHandler>(
        events != nullptr ? events : &root.AddComponent<app::AnimatorEventsHandler>());

    // Stays null when the asset is missing: the error is logged and the animator is still built,
    // so the bindings below need no separate path.
    std::shared_ptr<const platform::AnimatorController> controller;
    if (auto asset = assets.Load(AnimatorKey)) {
        controller = platform::AnimatorController::Parse(asset->Bytes(), AnimatorKey);
    } else {
        platform::Log::Error("UIRewardsSourceWidget", "Construct",
                             std::string(AnimatorKey) + " is missing; the box cannot open");
    }
    _animator = std::make_unique<platform::Animator>(controller);
    _animator->Attach(loop, true);
    platform::Ref<platform::GameObject> box = _box;
    // The bindings capture copies of the Refs instead of this and resolve them on each call, so a
    // part that was not found, or is gone by then, is skipped by the null test.
    _animator->BindProperty("shake", [box](float degrees) {
        if (platform::GameObject* object = box.Get()) {
            object->GetTransform().SetLocalRotation(degrees);
        }
    });
    _animator->BindProperty("scale", [box](float scale) {
        if (platform::GameObject* object = box.Get()) {
            object->GetTransform().SetLocalScale({scale, scale});
        }
    });
    platform::Ref<platform::Image> closed = _closedImage;
    platform::Ref<platform::Image> open = _openImage;
    // The track is a number used as a switch with its threshold at 0.5: at 0.49 the closed picture
    // is active, at 0.5 the open one. The two tests are exact opposites, so the pictures are never
    // both switched on by one call.
    _animator->BindProperty("opened", [closed, open](float opened) {
        if (platform::Image* image = closed.Get()) {
            image->GetGameObject().SetActive(opened < 0.5f);
        }
        if (platform::Image* image = open.Get()) {
            image->GetGameObject().SetActive(opened >= 0.5f);
        }
    });
    platform::Ref<platform::GameObject> glow = _glowContainer;
    _animator->BindProperty("glow", [glow](float alpha) {
        if (platform::GameObject* object = glow.Get()) {
            if (auto* image = object->GetComponent<platform::Image>()) {
                platform::Color color = image->GetColor();
                // Clamped first because converting an out-of-range float to an 8-bit integer is
                // undefined. The fraction is cut off, so 0.5 gives 127. Starting from the image's
                // own colour keeps its red, green and blue.
                color.a = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
                image->SetColor(color);
            }
        }
    });
    _animatorEvents.Get()->Bind(*_animator);
    // An OnEnable that ran before this point found no events handler and returned early, so the
    // subscription is made here for an object that is already active.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void UIRewardsSourceWidget::OnEnable() {
    app::AnimatorEventsHandler* events = _animatorEvents.Get();
    // A non-zero id means the subscription exists. This lets Construct call OnEnable as well
    // without each animation event being delivered twice.
    if (events == nullptr || _eventsSubscription != 0) {
        return;
    }
    _eventsSubscription =
        events->StringReceived.Subscribe([this](const std::string& name) { OnAnimationEvent(name); });
    if (_animator) {
        _animator->SetEnabled(true);
    }
}

void UIRewardsSourceWidget::OnDisable() {
    if (app::AnimatorEventsHandler* events = _animatorEvents.Get()) {
        events->StringReceived.Unsubscribe(_eventsSubscription);
    }
    // Back to 0, or the next OnEnable would take the old id for a live subscription and return
    // before enabling the animator.
    _eventsSubscription = 0;
    if (_animator) {
        _animator->SetEnabled(false);
    }
}

void UIRewardsSourceWidget::OnDestroy() {
    // Teardown goes from the listener inwards: first this widget's subscription, whose lambda
    // holds this, then the handler's tie to the animator, then the animator's tie to the frame
    // loop.
    OnDisable();
    if (app::AnimatorEventsHandler* events = _animatorEvents.Get()) {
        events->Unbind();
    }
    if (_animator) {
        _animator->Detach();
    }
}

void UIRewardsSourceWidget::SetData(const GiftBoxData& data) {
    _isActive = data.IsEnabled;
    // For a disabled box the sprites and glow keep their earlier values, which do not show because
    // the object is switched off below.
    if (_isActive) {
        if (platform::Image* image = _closedImage.Get()) {
            image->SetSpriteName(data.ClosedSprite);
        }
        if (platform::Image* image = _openImage.Get()) {
            image->SetSpriteName(data.OpenedSprite);
        }
        if (platform::GameObject* glow = _glowContainer.Get()) {
            auto& rect = platform::RectTransform::Of(*glow);
            rect.SetAnchoredPosition({data.GlowRect.x, data.GlowRect.y});
            rect.SetSizeDelta({data.GlowRect.width, data.GlowRect.height});
        }
    }
    // Comes after the pictures and glow are set, so a box being switched on already has its new
    // look.
    GetGameObject().SetActive(_isActive);
}

void UIRewardsSourceWidget::Show(std::function<void()> issueCallback,
                                 std::function<void()> finishedCallback) {
    // Stored before the trigger is set, so an event from this opening cannot reach the callbacks
    // of the previous one.
    _issueCallback = std::move(issueCallback);
    _finishedCallback = std::move(finishedCallback);
    if (_animator) {
        _animator->SetTrigger(platform::Animator::Hash(OPEN_TRIGGER));
    }
}

void UIRewardsSourceWidget::OnAnimationEvent(const std::string& name) {
    // A callback may clear the popup, which may set new callbacks: take them first.
    if (name == ISSUE_EVENT) {
        // This is a copy, so the function stays alive while it runs even if it leads to another
        // Show that replaces the member. An empty callback is skipped, and the member is kept
        // until the next Show.
        if (auto callback = _issueCallback) {
            callback();
        }
    } else if (name == FINISHED_EVENT) {
        if (auto callback = _finishedCallback) {
            callback();
        }
    }
}

}  // namespace project::Rewards
