/*
 * Links the currency counters below this node to the click service. Construct collects the
 * counters, subscribes to their clicks and sets the "+" buttons; OnEnable refreshes those buttons,
 * and OnDestroy ends the subscriptions. Counters are held through Ref, so each use checks that the
 * view is still there.
 */
#include "economy/currencies/ui/UICurrenciesView.h"

#include <string>

#include "economy/currencies/ui/CurrencyButtonClickService.h"
#include "economy/currencies/ui/UICurrencyView.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Quenby::Currencies {

void UICurrenciesView::Register(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors) {
    injectors.Register<UICurrenciesView>(registry, "UICurrenciesView")
        .Field("linkToStore", &UICurrenciesView::_linkToStore)
        .Field("preferMinistore", &UICurrenciesView::_preferMinistore);
}

void UICurrenciesView::Construct(CurrencyButtonClickService& clicks) {
    _clicks = &clicks;
    // Each pass adds one view and one subscription, so equal indexes belong together; OnDestroy
    // depends on that. Construct should run once, as a second run would subscribe every counter
    // again and forward its clicks twice.
    for (UICurrencyView* view : GetGameObject().GetComponentsInChildren<UICurrencyView>(true)) {
        _currencyViews.emplace_back(view);
        _subscriptions.push_back(view->CurrencyButtonClicked.Subscribe(
            [this](const std::string& id) { _clicks->RaiseClicked(id, _preferMinistore); }));
    }
    UpdatePlusButtons();
}

void UICurrenciesView::UpdatePlusButtons() {
    // OnEnable may come before Construct; Construct makes this call itself once the service is
    // set.
    if (_clicks == nullptr) {
        return;
    }
    const bool active = _linkToStore && _clicks->IsStoreUnlocked();
    for (const platform::Ref<UICurrencyView>& ref : _currencyViews) {
        if (UICurrencyView* view = ref.Get()) {
            view->SetPlusButtonActiveState(active);
        }
    }
}

UICurrencyView* UICurrenciesView::GetCurrencyView(std::string_view currencyId) const {
    for (const platform::Ref<UICurrencyView>& ref : _currencyViews) {
        UICurrencyView* view = ref.Get();
        if (view != nullptr && view->CurrencyId() == currencyId) {
            return view;
        }
    }
    platform::Log::Warning("UICurrenciesView", "GetCurrencyView",
                           "Cannot find currency view with id: " + std::string(currencyId));
    return nullptr;
}

void UICurrenciesView::OnDestroy() {
    for (std::size_t i = 0; i < _currencyViews.size(); ++i) {
        // The handlers capture this, so a counter that outlives the bar must not keep them. A
        // counter already gone needs no unsubscribing.
        if (UICurrencyView* view = _currencyViews[i].Get()) {
            view->CurrencyButtonClicked.Unsubscribe(_subscriptions[i]);
        }
    }
}

}  // namespace Quenby::Currencies
