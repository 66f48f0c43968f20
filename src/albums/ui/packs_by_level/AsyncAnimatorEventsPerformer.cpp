/*
 * Builds an animator from an asset, advances it frame by frame and lets a coroutine wait until the
 * animation raises a named event. The event subscription made in Awake writes _lastEvent, and
 * WaitForCompletion clears that field and then polls it. Waits also depend on _activeLifetime,
 * which OnDisable and OnDestroy cancel and OnEnable renews.
 */
#include "albums/ui/packs_by_level/AsyncAnimatorEventsPerformer.h"

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/Assets.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSystem.h"

namespace brevok::App::Albums::StickersPacksByLevel {

void AsyncAnimatorEventsPerformer::Register(platform::ComponentRegistry& registry,
                                            platform::di::ComponentInjectors&) {
    registry.Register<AsyncAnimatorEventsPerformer>("AsyncAnimatorEventsPerformer")
        .Field("controller", &AsyncAnimatorEventsPerformer::_controller);
}

// Defaulted here because the header only forward-declares platform::Animator, and destroying the
// unique_ptr needs the complete type.
AsyncAnimatorEventsPerformer::AsyncAnimatorEventsPerformer() = default;
AsyncAnimatorEventsPerformer::~AsyncAnimatorEventsPerformer() = default;

void AsyncAnimatorEventsPerformer::Awake() {
    std::shared_ptr<const platform::AnimatorController> controller;
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    platform::Assets* assets = ui != nullptr ? ui->GetAssets() : nullptr;
    // A node without a UI system, a UI without assets and an asset that does not load all end in
    // the same error branch, with controller left null.
    if (auto asset = assets != nullptr ? assets->Load(_controller) : nullptr) {
        controller = platform::AnimatorController::Parse(asset->Bytes(), _controller);
    } else {
        platform::Log::Error("AsyncAnimatorEventsPerformer", "Awake",
                             GetGameObject().Path() + ": no animator '" + _controller + "'");
    }
    // Stays false for a null controller or one without states, which makes WaitForCompletion
    // return at once instead of polling for an event that cannot come.
    _hasClips = controller != nullptr && !controller->States().empty();
    _animator = std::make_unique<platform::Animator>(controller);
    platform::Transform* transform = &GetTransform();
    _animator->BindProperty("scale", [transform](float value) { transform->SetLocalScale({value, value}); });
    if (platform::CanvasGroup* group = GetGameObject().GetComponent<platform::CanvasGroup>()) {
        _animator->BindProperty("alpha", [group](float value) { group->SetAlpha(value); });
    }
    // The assignment copies the characters into _lastEvent, so the name stays readable after the
    // callback's view has ended.
    _eventSubscription =
        _animator->AnimationEvent.Subscribe([this](std::string_view name) { _lastEvent = name; });
    _animator->SetEnabled(false);
}

void AsyncAnimatorEventsPerformer::OnEnable() {
    // A cancelled source stays cancelled, so without a new one each wait after a re-enable would
    // end immediately. On the first enable the source is still fresh and is kept.
    if (_activeLifetime.IsCancellationRequested()) {
        _activeLifetime = platform::CancellationTokenSource();
    }
}

void AsyncAnimatorEventsPerformer::Update() {
    if (_animator != nullptr && _animator->IsEnabled()) {
        _animator->Update(GetScene().Manager().Loop().GetClock().DeltaTime());
    }
}

void AsyncAnimatorEventsPerformer::OnDisable() {
    _activeLifetime.Cancel();
}

void AsyncAnimatorEventsPerformer::OnDestroy() {
    _activeLifetime.Cancel();
    if (_animator != nullptr) {
        _animator->AnimationEvent.Unsubscribe(_eventSubscription);
    }
}

platform::Task<void> AsyncAnimatorEventsPerformer::WaitForCompletion(std::string completion,
                                                                     bool disableOnCompletion,
                                                                     platform::CancellationToken token) {
    if (_animator == nullptr || !_hasClips) {
        co_return;
    }
    // Either source ends the wait: the node's lifetime or the caller's own token.
    platform::CancellationTokenSource linked = platform::CancellationTokenSource::CreateLinkedTokenSource(
        std::vector<platform::CancellationToken>{_activeLifetime.Token(), token});
    const platform::CancellationToken waiting = linked.Token();
    // Cleared before the animator runs, or a second wait for the same event would complete on the
    // text left by the first.
    _lastEvent.clear();
    _animator->SetEnabled(true);
    // The token is checked before the predicate, so a destroyed node is never read.
    co_await platform::WaitUntil([this, &completion] { return _lastEvent == completion; }, waiting);
    // Reached only on completion, since a cancelled wait throws out of the co_await above.
    if (disableOnCompletion) {
        _animator->SetEnabled(false);
    }
}

}  // namespace brevok::App::Albums::StickersPacksByLevel
