/*
 * Links clicks on a state presenter to the popup service: Awake subscribes, each click builds the
 * text and starts the popup, and OnDestroy drops the subscription.
 */
#include "core_upgrades/core/cards/UICoreUpgradeCardInfoPopupInvoker.h"

#include "core_upgrades/core/cards/UICoreUpgradeCardStatePresenter.h"
#include "menu/shell/InfoPopupService.h"
#include "platform/ui/Localization.h"

namespace brevok::CoreUpgrades {

void UICoreUpgradeCardInfoPopupInvoker::OnClicked() {
    if (_infoPopupService == nullptr) {
        return;
    }
    // Without a localization the string goes out untranslated, so the popup still appears.
    std::string text =
        _localization != nullptr ? _localization->Translate(_infoPopupString) : _infoPopupString;
    _infoPopupService->Show(std::move(text), _duration, Menu::EInfoPopupStyleId::WARNING).Forget();
}

void UICoreUpgradeCardInfoPopupInvoker::Awake() {
    if (UICoreUpgradeCardStatePresenter* presenter = _statePresenter.Get()) {
        _clicked = presenter->Clicked.Subscribe([this] { OnClicked(); });
    }
}

// The lambda holds this, so the subscription must not outlive the component.
void UICoreUpgradeCardInfoPopupInvoker::OnDestroy() {
    if (UICoreUpgradeCardStatePresenter* presenter = _statePresenter.Get()) {
        presenter->Clicked.Unsubscribe(_clicked);
    }
    _clicked = 0;
}

}  // namespace brevok::CoreUpgrades
