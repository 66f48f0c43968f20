/*
 * Hosts at most one current bar and forwards the animations to it. Injection and enabling can come
 * in either order, and whichever is second registers the view; disabling undoes this and drops the
 * bar. Setup has to supply the factories before Show can draw anything. Show reuses an existing
 * bar, while a change of region builds a second bar beside it and swaps the two after a
 * cross-fade.
 */
#include "menu/region_progress/UIRegionProgressView.h"

#include "menu/region_progress/UIRegionProgressBarEntity.h"
#include "menu/region_progress/UIRegionProgressBarFactory.h"
#include "menu/region_progress/UIRegionProgressViewsContainer.h"
#include "platform/async/WhenAll.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace brevok::RegionProgress {

void UIRegionProgressView::Register(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRegionProgressView>(registry, "UIRegionProgressView")
        .Field("progressBarParent", &UIRegionProgressView::_progressBarParent);
}

void UIRegionProgressView::Construct(UIRegionProgressViewsContainer& viewsContainer) {
    _viewsContainer = &viewsContainer;
    _isInjected = true;
    // Registers here only if OnEnable ran before injection; otherwise OnEnable does it later. The
    // _isRegistered check keeps the view from entering the list twice.
    if (_isEnabled && !_isRegistered) {
        _isRegistered = true;
        _viewsContainer->RegisterView(*this);
    }
}

void UIRegionProgressView::OnEnable() {
    _isEnabled = true;
    if (_isInjected && !_isRegistered) {
        // The flag is set before the call because RegisterView raises an event: a handler that
        // leads back here finds the view already marked.
        _isRegistered = true;
        _viewsContainer->RegisterView(*this);
    }
}

void UIRegionProgressView::OnDisable() {
    _isEnabled = false;
    // A view disabled before it was injected never registered, and its container pointer is still
    // null.
    if (_isRegistered) {
        _isRegistered = false;
        _viewsContainer->UnregisterView(*this);
    }
    DespawnCurrentProgressBar();
}

void UIRegionProgressView::Setup(UIRegionProgressBarFactory& barFactory, UIRegionProgressBarLevelFactory& levelFactory) {
    _uiRegionProgressBarFactory = &barFactory;
    _uiRegionProgressBarLevelFactory = &levelFactory;
}

platform::GameObject& UIRegionProgressView::ProgressBarParent() const {
    platform::GameObject* parent = _progressBarParent.Get();
    return parent != nullptr ? *parent : GetGameObject();
}

UIRegionProgressBarEntity* UIRegionProgressView::CurrentProgressBar() const {
    return _uiRegionProgressBarEntity.Get();
}

void UIRegionProgressView::Show(const RegionProgressDataContainer& data) {
    if (_uiRegionProgressBarFactory == nullptr || _uiRegionProgressBarLevelFactory == nullptr) {
        return;
    }
    // A living bar is set up again in place, so repeated calls do not stack bars under the parent.
    if (UIRegionProgressBarEntity* bar = _uiRegionProgressBarEntity.Get()) {
        bar->Setup(data, *_uiRegionProgressBarLevelFactory);
        return;
    }
    // A failed spawn stores null, which leaves the view without a bar, and the next Show tries
    // again.
    _uiRegionProgressBarEntity = _uiRegionProgressBarFactory->Spawn(data, ProgressBarParent());
}

void UIRegionProgressView::Hide() {
    DespawnCurrentProgressBar();
}

void UIRegionProgressView::DespawnCurrentProgressBar() {
    if (UIRegionProgressBarEntity* bar = _uiRegionProgressBarEntity.Get();
        bar != nullptr && _uiRegionProgressBarFactory != nullptr) {
        _uiRegionProgressBarFactory->Despawn(bar);
    }
    _uiRegionProgressBarEntity.Reset();
}

platform::Task<> UIRegionProgressView::PlayProgressAnimationAsync(float fromProgress, float toProgress, float duration,
                                                                  platform::CancellationToken token) {
    // The bar is picked once, at the start. Without one the task completes at once, so callers can
    // animate a view that shows nothing.
    UIRegionProgressBarEntity* bar = _uiRegionProgressBarEntity.Get();
    if (bar == nullptr) {
        co_return;
    }
    platform::Task<> step = bar->PlayProgressAnimationAsync(fromProgress, toProgress, duration, std::move(token));
    co_await step;
}

platform::Task<> UIRegionProgressView::PlayLevelCompletedAsync(int index, float duration,
                                                               platform::CancellationToken token) {
    UIRegionProgressBarEntity* bar = _uiRegionProgressBarEntity.Get();
    if (bar == nullptr) {
        co_return;
    }
    platform::Task<> step = bar->PlayLevelCompletedAsync(index, duration, std::move(token));
    co_await step;
}

platform::Task<> UIRegionProgressView::PlayLevelCurrentAsync(int index, float duration,
                                                             platform::CancellationToken token) {
    UIRegionProgressBarEntity* bar = _uiRegionProgressBarEntity.Get();
    if (bar == nullptr) {
        co_return;
    }
    platform::Task<> step = bar->PlayLevelCurrentAsync(index, duration, std::move(token));
    co_await step;
}

// data is taken by value so that the coroutine frame holds its own copy, whatever becomes of the
// caller's object while the task runs.
platform::Task<> UIRegionProgressView::PlayProgressBarChangeAsync(RegionProgressDataContainer data, float duration,
                                                                  platform::CancellationToken token) {
    UIRegionProgressBarFactory* factory = _uiRegionProgressBarFactory;
    if (factory == nullptr) {
        co_return;
    }
    UIRegionProgressBarEntity* current = _uiRegionProgressBarEntity.Get();
    // With no old bar there is nothing to fade from: the new one is shown at once and duration
    // goes unused.
    if (current == nullptr) {
        _uiRegionProgressBarEntity = factory->Spawn(data, ProgressBarParent());
        co_return;
    }
    platform::Ref<UIRegionProgressBarEntity> next(factory->Spawn(data, ProgressBarParent()));
    if (!next) {
        co_return;
    }
    // Hidden before the first wait, so the new bar does not appear at full strength over the old
    // one.
    next->ChangeVisibility(false);
    // Destroys the new bar unless the swap got to hand it over.
    struct DiscardUnlessKept {
        platform::Ref<UIRegionProgressBarEntity>& bar;
        UIRegionProgressBarFactory& factory;
        bool keep = false;
        // Runs on each way out of the coroutine, including an exception thrown by the wait. It
        // holds next by reference, so next must be declared before discard in order to outlive it.
        ~DiscardUnlessKept() {
            if (!keep && bar) {
                factory.Despawn(bar.Get());
            }
        }
    } discard{next, *factory};
    const std::weak_ptr<const void> life = LifeToken();
    platform::Task<> hide = current->PlayHideAsync(duration, token);
    platform::Task<> show = next->PlayShowAsync(duration, token);
    platform::Task<> both = platform::WhenAll(hide, show);
    co_await both;
    // Both the view and the new bar may have been destroyed during the wait, so each is checked
    // before members are used.
    if (!life.expired() && next) {
        // The old bar has to go before the new one is stored: in reverse order this call would
        // destroy the new bar.
        DespawnCurrentProgressBar();
        _uiRegionProgressBarEntity = next;
        discard.keep = true;
    }
}

}  // namespace brevok::RegionProgress
