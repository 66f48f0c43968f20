// The status widgets of a perk, one state each (IsActiveFor gives the rule):
// - GetBasePerkBySoftWidget: the target step, not bought, soft can pay; its button buys with SOFT.
// - GetBasePerkByAdsWidget: the target step, not bought, soft cannot pay, an interstitial is
//   available; its button buys with ADS.
// - UnavailableGetBasePerkByAdsWidget: the target step, not bought, neither can pay; its button
//   shows its tooltip.
// - LockedBasePerkWidget: not bought and not the target; UnlockedBasePerkWidget: bought.
// - GetPerkByAdsUpgradeNotifierWidget: the ad button's rule, on its notifier object.
// So a target perk offers the soft button when the player can pay and the ad button only when he
// cannot. Template fields: "target" (the object switched; own node when empty), "button" (buttons'
// Button; own node's when empty), "tooltipParams" (the unavailable widget's), "notifier".
#pragma once

#include "core_upgrades/perks/cells/BasePerkStatusWidget.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Dravik::Tooltips {
class TooltipSystem;
class UITooltipParams;
}  // namespace Dravik::Tooltips

namespace brevok::CoreUpgrades::Perks {

enum class EPerkStatusWidgetKind { BuyBySoft, BuyByAds, UnavailableByAds, Locked, Unlocked };

// Whether a widget of kind shows for data.
[[nodiscard]] bool IsActiveFor(EPerkStatusWidgetKind kind, const PerkItemData& data);

// Registers every status widget kind.
void RegisterPerkStatusWidgets(platform::ComponentRegistry& registry,
                               platform::di::ComponentInjectors& injectors);

// Shows its target in its state; buttons of the buying kinds raise their cost type.
class PerkStatusWidget : public BasePerkStatusWidget {
public:
    void UpdateContent(const PerkItemData& data) override;

    platform::Ref<platform::GameObject> _target;
    platform::Ref<platform::Button> _button;

protected:
    explicit PerkStatusWidget(EPerkStatusWidgetKind kind) : _kind(kind) {}
    void Awake() override;
    void OnDestroy() override;
    // A tap on the widget's button.
    virtual void OnClicked() {}
    [[nodiscard]] EPerkStatusWidgetKind Kind() const { return _kind; }

private:
    EPerkStatusWidgetKind _kind;
    platform::Ref<platform::Button> _hooked;
    platform::SubscriptionId _clicked = 0;
};

class GetBasePerkBySoftWidget final : public PerkStatusWidget {
public:
    GetBasePerkBySoftWidget() : PerkStatusWidget(EPerkStatusWidgetKind::BuyBySoft) {}

protected:
    void OnClicked() override { InvokeUpgradeButtonClicked(app::ECostType::SOFT); }
};

class GetBasePerkByAdsWidget final : public PerkStatusWidget {
public:
    GetBasePerkByAdsWidget() : PerkStatusWidget(EPerkStatusWidgetKind::BuyByAds) {}

protected:
    void OnClicked() override { InvokeUpgradeButtonClicked(app::ECostType::ADS); }
};

class UnavailableGetBasePerkByAdsWidget final : public PerkStatusWidget {
public:
    UnavailableGetBasePerkByAdsWidget() : PerkStatusWidget(EPerkStatusWidgetKind::UnavailableByAds) {}
    void Construct(Dravik::Tooltips::TooltipSystem& tooltips) { _tooltips = &tooltips; }

    platform::Ref<Dravik::Tooltips::UITooltipParams> _tooltipParams;

protected:
    void OnClicked() override;

private:
    Dravik::Tooltips::TooltipSystem* _tooltips = nullptr;
};

class LockedBasePerkWidget final : public PerkStatusWidget {
public:
    LockedBasePerkWidget() : PerkStatusWidget(EPerkStatusWidgetKind::Locked) {}
};

class UnlockedBasePerkWidget final : public PerkStatusWidget {
public:
    UnlockedBasePerkWidget() : PerkStatusWidget(EPerkStatusWidgetKind::Unlocked) {}
};

class GetPerkByAdsUpgradeNotifierWidget final : public BasePerkStatusWidget {
public:
    void UpdateContent(const PerkItemData& data) override;

    platform::Ref<platform::GameObject> _notifier;
};

}  // namespace brevok::CoreUpgrades::Perks
