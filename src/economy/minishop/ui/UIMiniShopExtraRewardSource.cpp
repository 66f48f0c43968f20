/*
 * Drives the extra item view through a paired cycle: SetupBeforeShow at setup and SetupBeforeHide
 * at disable, with _isShown keeping the second from running without the first.
 */
#include "economy/minishop/ui/UIMiniShopExtraRewardSource.h"

#include "economy/store/ui/UIExtraItemView.h"

namespace brevok::MiniShop {

void UIMiniShopExtraRewardSource::Register(platform::ComponentRegistry& registry) {
    auto registration = registry.Register<UIMiniShopExtraRewardSource>("UIMiniShopExtraRewardSource");
    RegisterFields(registration);
    registration.Field("extraItemView", &UIMiniShopExtraRewardSource::_extraItemView);
}

void UIMiniShopExtraRewardSource::OnSetup(const MiniShopSourceData& data) {
    if (Store::UIExtraItemView* view = _extraItemView.Get()) {
        view->Setup(data.Data);
        view->SetupBeforeShow(data.SourceId);
        _isShown = true;
    }
}

void UIMiniShopExtraRewardSource::OnDisable() {
    if (Store::UIExtraItemView* view = _extraItemView.Get(); view != nullptr && _isShown) {
        view->SetupBeforeHide();
    }
    // Cleared even when the view is gone, so another disable without a new setup hides nothing.
    _isShown = false;
}

}  // namespace brevok::MiniShop
