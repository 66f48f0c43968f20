/*
 * Switches one upgrade type's marker on when its next step lies below the gate and can be paid for
 * with currency or an ad. As injection and enabling can come in either order, Construct runs
 * OnEnable itself when the component is already active. While enabled, a loaded ad or any perk
 * upgrade recomputes the mark from the services.
 */
#include "core_upgrades/perks/cells/UIPerksStaticTooltipNotifier.h"

#include "core_upgrades/perks/model/PerkIndexCalculator.h"
#include "core_upgrades/perks/model/PerksGroupDataProvider.h"
#include "core_upgrades/perks/screen/IPerksRewardedAds.h"
#include "core_upgrades/perks/upgrades/PerksUpgradeService.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "skins/upgrades/UpgradesController.h"

namespace brevok::CoreUpgrades::Perks {

void UIPerksStaticTooltipNotifier::Register(platform::ComponentRegistry& registry,
                                            platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPerksStaticTooltipNotifier>(registry, "UIPerksStaticTooltipNotifier")
        .Field("availableUpgradeNotifier", &UIPerksStaticTooltipNotifier::_availableUpgradeNotifier)
        .Field("upgradeType", &UIPerksStaticTooltipNotifier::_upgradeType);
}

void UIPerksStaticTooltipNotifier::Construct(Quenby::Currencies::CurrencyManager& currencies,
                                             IPerksRewardedAds& rewardedAds,
                                             Skins::Upgrades::UpgradesController& upgrades,
                                             PerksGroupDataProvider& provider,
                                             PerksUpgradeService& upgradeService) {
    _rewardedAds = &rewardedAds;
    _upgrades = &upgrades;
    _provider = &provider;
    _upgradeService = &upgradeService;
    _soft = currencies.GetCurrency("Soft");
    // All services must be stored before this call, since OnEnable subscribes to two of them and
    // UpdateState reads the rest.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void UIPerksStaticTooltipNotifier::OnEnable() {
    // Returns before injection, and on a repeated enable, which would otherwise subscribe twice
    // and lose the first ids.
    if (_upgrades == nullptr || _subscribed) {
        return;
    }
    _subscribed = true;
    _loaded = _rewardedAds->Loaded().Subscribe([this] { UpdateState(); });
    // The upgraded type is ignored: another type's purchase may change the balance or the gate,
    // and both count for this mark.
    _upgraded = _upgradeService->PerkUpgraded.Subscribe([this](app::EUpgradeType) { UpdateState(); });
    // Brings the mark up to date with whatever happened while the component was disabled.
    UpdateState();
}

void UIPerksStaticTooltipNotifier::OnDisable() {
    // A disable before injection finds no subscription here and leaves the null services alone.
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    _rewardedAds->Loaded().Unsubscribe(_loaded);
    _upgradeService->PerkUpgraded.Unsubscribe(_upgraded);
}

void UIPerksStaticTooltipNotifier::UpdateState() {
    // The level is turned into a row because the gate is a row index too. With the gate at 5, row
    // 4 can show the mark, while row 5 cannot, whatever the balance or the ads.
    const int row = PerkIndexCalculator::GetIndexFromLevel(_upgrades->GetPlayerUpgradeLevel(_upgradeType));
    // A missing currency counts as not affordable, which leaves the ad as the only way to turn the
    // mark on.
    const bool affordable = _soft != nullptr && _soft->Amount() >= _upgrades->GetUpgradeCost(_upgradeType);
    // A level that follows the campaign is never bought here: it shows no mark.
    _isOn = _upgrades->IsPlayerOwnLevel(_upgradeType) && row < _provider->GetNextBlockerIndex() &&
            (affordable || _rewardedAds->IsAvailable());
    // The object is touched only when its state differs, and an unset one is skipped while _isOn
    // is still updated.
    if (platform::GameObject* notifier = _availableUpgradeNotifier.Get();
        notifier != nullptr && notifier->ActiveSelf() != _isOn) {
        notifier->SetActive(_isOn);
    }
}

}  // namespace brevok::CoreUpgrades::Perks
