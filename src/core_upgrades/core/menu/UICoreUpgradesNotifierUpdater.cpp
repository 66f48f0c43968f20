/*
 * Shows or hides a mark depending on the states of the upgrade cards. Once the component is both
 * injected and enabled, in either order, it subscribes to the gate and evaluates the cards once;
 * each relayed event then evaluates them again. Disabling or destroying it drops the
 * subscriptions.
 */
#include "core_upgrades/core/menu/UICoreUpgradesNotifierUpdater.h"

#include "core_upgrades/core/cards/CoreUpgradesDataFactory.h"
#include "core_upgrades/core/cards/CoreUpgradesViewData.h"
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "core_upgrades/core/gate/CoreUpgradesExternalEventsGate.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace brevok::CoreUpgrades {

void UICoreUpgradesNotifierUpdater::Register(platform::ComponentRegistry& registry,
                                             platform::di::ComponentInjectors& injectors) {
    injectors.Register<UICoreUpgradesNotifierUpdater>(registry, "UICoreUpgradesNotifierUpdater")
        .Field("notifier", &UICoreUpgradesNotifierUpdater::_notifier);
}

void UICoreUpgradesNotifierUpdater::Construct(CoreUpgradesConfigWrapper& config,
                                              CoreUpgradesExternalEventsGate& externalEventsGate,
                                              CoreUpgradesDataFactory& coreUpgradesDataFactory) {
    _config = &config;
    _externalEventsGate = &externalEventsGate;
    _coreUpgradesDataFactory = &coreUpgradesDataFactory;
    _isInjected = true;
    if (_isEnabled) {
        OnEnabledAndInjected();
    }
}

void UICoreUpgradesNotifierUpdater::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        OnEnabledAndInjected();
    }
}

void UICoreUpgradesNotifierUpdater::OnDisable() {
    _isEnabled = false;
    if (_isInjected) {
        Unsubscribe();
    }
}

void UICoreUpgradesNotifierUpdater::OnDestroy() {
    // The handlers capture this object, so none may stay subscribed once it is gone. Before
    // Construct there is no gate and only the ids are reset.
    Unsubscribe();
}

void UICoreUpgradesNotifierUpdater::OnEnabledAndInjected() {
    if (!_config->InternalIsEnabled()) {
        // The mark may be active in the template, so it is switched off explicitly rather than
        // left as it is.
        if (platform::GameObject* notifier = _notifier.Get()) {
            notifier->SetActive(false);
        }
        return;
    }
    // Ids still held are released before they are overwritten; a handler whose id is lost could no
    // longer be unsubscribed.
    Unsubscribe();
    _currencyChanged = _externalEventsGate->CurrencyChanged.Subscribe(
        [this](const std::string&, float) { UpdateNotifierState(); });
    _upgradeOccurred =
        _externalEventsGate->UpgradeOccurred.Subscribe([this](app::EUpgradeType) { UpdateNotifierState(); });
    // The events report only later changes, so the present state has to be shown once by hand.
    UpdateNotifierState();
}

void UICoreUpgradesNotifierUpdater::Unsubscribe() {
    if (_externalEventsGate != nullptr) {
        _externalEventsGate->CurrencyChanged.Unsubscribe(_currencyChanged);
        _externalEventsGate->UpgradeOccurred.Unsubscribe(_upgradeOccurred);
    }
    // Zero stands for no subscription. This method also runs with zero ids, on the first enabling
    // and when destruction follows a disabling.
    _currencyChanged = 0;
    _upgradeOccurred = 0;
}

void UICoreUpgradesNotifierUpdater::UpdateNotifierState() {
    // Card data is created only if the mark resolves; without one the whole evaluation is skipped.
    if (platform::GameObject* notifier = _notifier.Get()) {
        notifier->SetActive(ShouldShowNotifierForUpgrade());
    }
}

bool UICoreUpgradesNotifierUpdater::ShouldShowNotifierForUpgrade() const {
    if (_coreUpgradesDataFactory == nullptr) {
        return false;
    }
    // Kept in a local so the data outlives the loop over its cards.
    const CoreUpgradesViewData data = _coreUpgradesDataFactory->Create();
    for (const CoreUpgradeData& card : data.Upgrades()) {
        // One hit decides. With the ads flag off and cards in the states AVAILABLE_BY_AD and
        // AVAILABLE, the first gives false and the second turns the mark on.
        if (ShouldShowNotifierForUpgrade(card.CardState)) {
            return true;
        }
    }
    return false;
}

bool UICoreUpgradesNotifierUpdater::ShouldShowNotifierForUpgrade(ECoreUpgradeCardState cardState) const {
    switch (cardState) {
        case ECoreUpgradeCardState::AVAILABLE:
            return true;
        case ECoreUpgradeCardState::AVAILABLE_BY_AD:
            return _config != nullptr && _config->EnableNotifierOnAds();
        // A card state added later keeps the mark off until it gets its own case.
        default:
            return false;
    }
}

}  // namespace brevok::CoreUpgrades
