/*
 * Works out whether a perk purchase is within reach and switches a set of marker objects to match.
 * Construct and OnEnable can come in either order, and monitoring starts once both have happened.
 * Balance changes and loaded ads then lead back to UpdateState, which recomputes everything from
 * the services, until OnDisable unsubscribes.
 */
#include "core_upgrades/perks/cells/UIPerksNotification.h"

#include "core_upgrades/perks/model/PerksConstants.h"
#include "core_upgrades/perks/screen/IPerksRewardedAds.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "skins/upgrades/UpgradesController.h"

namespace brevok::CoreUpgrades::Perks {

void UIPerksNotification::Register(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPerksNotification>(registry, "UIPerksNotification")
        .Field("upgradeNotifiers", &UIPerksNotification::_upgradeNotifiers);
}

void UIPerksNotification::Construct(Skins::Upgrades::UpgradesController& upgrades,
                                    Quenby::Currencies::CurrencyManager& currencies,
                                    IPerksRewardedAds& rewardedAds) {
    _upgrades = &upgrades;
    _rewardedAds = &rewardedAds;
    _soft = currencies.GetCurrency("Soft");
    // An enable before injection returned early, so it is repeated here; an inactive component
    // waits for its next enable.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void UIPerksNotification::OnEnable() {
    if (_upgrades == nullptr) {
        return;
    }
    // Computed at once, because the balance and the ads may have changed while nothing was
    // subscribed.
    UpdateState();
    Subscribe();
}

void UIPerksNotification::OnDisable() {
    Unsubscribe();
}

void UIPerksNotification::Subscribe() {
    // OnEnable can run twice, from Construct and from the engine. A second subscription would
    // overwrite the ids and leave the first handlers impossible to remove.
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    if (_soft != nullptr) {
        _softChanged =
            _soft->Changed.Subscribe([this](Quenby::Currencies::Currency&, double) { UpdateState(); });
    }
    _loaded = _rewardedAds->Loaded().Subscribe([this] { UpdateState(); });
}

void UIPerksNotification::Unsubscribe() {
    // Also covers a disable before injection, when the ads service is still null.
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    if (_soft != nullptr) {
        _soft->Changed.Unsubscribe(_softChanged);
    }
    _rewardedAds->Loaded().Unsubscribe(_loaded);
}

// With a balance of 120 and next prices of 100 and 250 the mark is on. With a balance of 50 it
// needs an available ad. With each type at the bound or not the player's own it is off, even if an
// ad is available.
void UIPerksNotification::UpdateState() {
    bool anyBelowBound = false;
    bool affordable = false;
    for (app::EUpgradeType type : PerksConstants::TYPES) {
        // A level that follows the campaign is never bought here.
        if (!_upgrades->IsPlayerOwnLevel(type) ||
            _upgrades->GetPlayerUpgradeLevel(type) >= PerksConstants::MAX_COUNT) {
            continue;
        }
        anyBelowBound = true;
        // Without the currency nothing counts as affordable, and the ad alone decides.
        if (_soft != nullptr && _soft->Amount() >= _upgrades->GetUpgradeCost(type)) {
            affordable = true;
        }
    }
    _isOn = anyBelowBound && (affordable || _rewardedAds->IsAvailable());
    for (const platform::Ref<platform::GameObject>& notifier : _upgradeNotifiers) {
        // Each object is compared by itself, so one that was switched elsewhere is brought back in
        // line.
        if (platform::GameObject* object = notifier.Get();
            object != nullptr && object->ActiveSelf() != _isOn) {
            object->SetActive(_isOn);
        }
    }
}

}  // namespace brevok::CoreUpgrades::Perks
