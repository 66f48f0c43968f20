/*
 * Finds a view for a widget, subscribes the given callbacks to its show and hide events, and keeps
 * the ids so that Unbind can remove them. Bind overwrites the stored ids, so call Unbind before
 * binding again.
 */
#include "abilities/leader/ui/UIEnclosingViewEvents.h"

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/View.h"

namespace brevok::Abilities::UI {

void UIEnclosingViewEvents::Bind(platform::Component& owner, platform::Ref<platform::View>& view,
                                 std::function<void()> onShowStarted, std::function<void()> onHideStarted,
                                 std::function<void()> onHideFinished) {
    // The search starts at the parent, so a view on the owner's own object is not picked up; it
    // has to be named by the template.
    if (view.Get() == nullptr && owner.GetGameObject().Parent() != nullptr) {
        if (auto* found = owner.GetGameObject().Parent()->GetComponentInParent<platform::View>()) {
            view = platform::Ref<platform::View>(found);
        }
    }
    _view = view;
    platform::View* bound = _view.Get();
    if (bound == nullptr) {
        return;
    }
    _showStarted = bound->ShowStarted.Subscribe(std::move(onShowStarted));
    _hideStarted = bound->HideStarted.Subscribe(std::move(onHideStarted));
    // Without this callback the id stays 0, the value used here for no subscription.
    if (onHideFinished) {
        _hideFinished = bound->HideFinished.Subscribe(std::move(onHideFinished));
    }
}

void UIEnclosingViewEvents::Unbind() {
    if (platform::View* bound = _view.Get()) {
        bound->ShowStarted.Unsubscribe(_showStarted);
        bound->HideStarted.Unsubscribe(_hideStarted);
        bound->HideFinished.Unsubscribe(_hideFinished);
    }
    _showStarted = _hideStarted = _hideFinished = 0;
}

}  // namespace brevok::Abilities::UI
