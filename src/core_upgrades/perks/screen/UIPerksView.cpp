/*
 * Passes a view's show start and hide end on to the perks controller, from injection until this
 * component is destroyed. The view is the one set in the template or, failing that, one on the
 * component's own node; with neither, nothing is subscribed.
 */
#include "core_upgrades/perks/screen/UIPerksView.h"

#include "core_upgrades/perks/screen/PerksController.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/View.h"

namespace brevok::CoreUpgrades::Perks {

void UIPerksView::Register(platform::ComponentRegistry& registry,
                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPerksView>(registry, "UIPerksView").Field("view", &UIPerksView::_view);
}

platform::View* UIPerksView::FindView() const {
    platform::View* view = _view.Get();
    return view != nullptr ? view : GetGameObject().GetComponent<platform::View>();
}

void UIPerksView::Construct(PerksController& controller) {
    _controller = &controller;
    platform::View* view = FindView();
    if (view == nullptr) {
        return;
    }
    // Remembers the view that was subscribed to, so OnDestroy takes the ids back from that one
    // even if FindView would give another by then.
    _hooked = platform::Ref<platform::View>(view);
    _shown = view->ShowStarted.Subscribe([this] { _controller->OnShown(); });
    _hidden = view->HideFinished.Subscribe([this] { _controller->OnHidden(); });
}

void UIPerksView::OnDestroy() {
    if (platform::View* view = _hooked.Get()) {
        view->ShowStarted.Unsubscribe(_shown);
        view->HideFinished.Unsubscribe(_hidden);
    }
}

}  // namespace brevok::CoreUpgrades::Perks
