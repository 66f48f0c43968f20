/*
 * Decides which of a perk's status widgets is visible and handles taps on their buttons.
 * IsActiveFor holds the whole rule as a pure function of the record; each widget passes its own
 * kind to it and switches its target by the answer. Awake finds the button and subscribes,
 * OnDestroy undoes that, and in between a tap goes to the virtual OnClicked, where the kind
 * decides what it means.
 */
#include "core_upgrades/perks/cells/PerkStatusWidgets.h"

#include "core_upgrades/perks/model/PerkItemData.h"
#include "menu/ui_kit/TooltipSystem.h"
#include "menu/ui_kit/UITooltipParams.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace brevok::CoreUpgrades::Perks {
namespace {

// Sets the state only when it differs, so a refresh with unchanged data does not touch the object.
void SetActive(platform::GameObject& object, bool active) {
    if (object.ActiveSelf() != active) {
        object.SetActive(active);
    }
}

template <class T>
void RegisterWidget(platform::ComponentRegistry& registry, const char* name) {
    registry.Register<T>(name).Field("target", &T::_target).Field("button", &T::_button);
}

}  // namespace

// Exactly one kind is active for any record, and a new kind must keep that split. A target perk
// that is not bought, with soft and ads both available, gives BuyBySoft alone; without soft it
// becomes BuyByAds, and without either UnavailableByAds.
bool IsActiveFor(EPerkStatusWidgetKind kind, const PerkItemData& data) {
    const bool offered = !data.IsBought && data.IsTargetToUnlock;
    switch (kind) {
        case EPerkStatusWidgetKind::BuyBySoft:
            return offered && data.IsUpgradeBySoftAvailable;
        case EPerkStatusWidgetKind::BuyByAds:
            return offered && data.IsUpgradeByAdsAvailable && !data.IsUpgradeBySoftAvailable;
        case EPerkStatusWidgetKind::UnavailableByAds:
            return offered && !data.IsUpgradeBySoftAvailable && !data.IsUpgradeByAdsAvailable;
        case EPerkStatusWidgetKind::Locked:
            return !data.IsBought && !data.IsTargetToUnlock;
        case EPerkStatusWidgetKind::Unlocked:
            return data.IsBought;
    }
    // Reached only by a value outside the enum, which shows nothing.
    return false;
}

void RegisterPerkStatusWidgets(platform::ComponentRegistry& registry,
                               platform::di::ComponentInjectors& injectors) {
    RegisterWidget<GetBasePerkBySoftWidget>(registry, "GetBasePerkBySoftWidget");
    RegisterWidget<GetBasePerkByAdsWidget>(registry, "GetBasePerkByAdsWidget");
    // Registered through the injectors, unlike the others, because its Construct needs the tooltip
    // system.
    injectors.Register<UnavailableGetBasePerkByAdsWidget>(registry, "UnavailableGetBasePerkByAdsWidget")
        .Field("target", &UnavailableGetBasePerkByAdsWidget::_target)
        .Field("button", &UnavailableGetBasePerkByAdsWidget::_button)
        .Field("tooltipParams", &UnavailableGetBasePerkByAdsWidget::_tooltipParams);
    RegisterWidget<LockedBasePerkWidget>(registry, "LockedBasePerkWidget");
    RegisterWidget<UnlockedBasePerkWidget>(registry, "UnlockedBasePerkWidget");
    registry.Register<GetPerkByAdsUpgradeNotifierWidget>("GetPerkByAdsUpgradeNotifierWidget")
        .Field("notifier", &GetPerkByAdsUpgradeNotifierWidget::_notifier);
}

void PerkStatusWidget::Awake() {
    platform::Button* button = _button.Get();
    if (button == nullptr) {
        button = GetGameObject().GetComponent<platform::Button>();
    }
    if (button != nullptr) {
        // Remembers the button actually subscribed to, whether it came from the field or the own
        // node, so OnDestroy unsubscribes from that one even if _button has changed since.
        _hooked = platform::Ref<platform::Button>(button);
        _clicked = button->Clicked.Subscribe([this] { OnClicked(); });
    }
}

void PerkStatusWidget::OnDestroy() {
    if (platform::Button* button = _hooked.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

// Without a target the widget switches its own node, so it must go on receiving updates while
// hidden or it will not come back.
void PerkStatusWidget::UpdateContent(const PerkItemData& data) {
    platform::GameObject* target = _target.Get();
    SetActive(target != nullptr ? *target : GetGameObject(), IsActiveFor(_kind, data));
}

// Does nothing when the tooltip system or the params are missing.
void UnavailableGetBasePerkByAdsWidget::OnClicked() {
    Dravik::Tooltips::UITooltipParams* params = _tooltipParams.Get();
    if (params == nullptr) {
        params = GetGameObject().GetComponent<Dravik::Tooltips::UITooltipParams>();
    }
    if (_tooltips != nullptr && params != nullptr) {
        _tooltips->ShowTooltip(params->Params());
    }
}

// Has no fallback to the own node: with no notifier set, nothing is switched.
void GetPerkByAdsUpgradeNotifierWidget::UpdateContent(const PerkItemData& data) {
    if (platform::GameObject* notifier = _notifier.Get()) {
        SetActive(*notifier, IsActiveFor(EPerkStatusWidgetKind::BuyByAds, data));
    }
}

}  // namespace brevok::CoreUpgrades::Perks
