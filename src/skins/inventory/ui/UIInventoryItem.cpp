/*
 * Keeps a copy of one skin snapshot and pushes it down to whichever widgets the template supplies.
 * Taps travel the other way, from the child buttons through handlers subscribed at wake to the
 * card's events, with the card itself as first argument. Setup is the full draw; the other setters
 * each refresh a part of it, so a caller using one alone leaves the remaining parts as they were.
 */
#include "skins/inventory/ui/UIInventoryItem.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "skins/inventory/ui/IInventoryRewardButton.h"
#include "skins/inventory/ui/UIBaseInventoryItemWidget.h"
#include "skins/inventory/ui/UIInventoryItemStatusWidget.h"
#include "skins/inventory/ui/UINotificatorInventoryItemWidget.h"
#include "skins/inventory/ui/UISkinVisualInventoryItemWidget.h"

namespace brevok::Inventory {
namespace {

std::string ItemTypeOf(const Skins::BrevokSkin& skin) {
    std::string type(Quenby::SkinSystem::SkinTypeExtensions::MemberName(skin.GetSkinType()));
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return type;
}

}  // namespace

void UIInventoryItem::Setup(const Inventory::SkinData& data, const Gameplays::ColorPalette& palette) {
    // Has to come before SetNotifyState, which hands the badge the stored snapshot rather than an
    // argument. In the reverse order the badge would receive the previous skin's data.
    SetSkinData(data);
    SetNotifyState(!data.IsSeen);
    SetSkinVisual(data, palette);
    // A record with no skin still goes through the widgets above, but the reward buttons keep the
    // type and id they were last given.
    if (data.Skin == nullptr) {
        return;
    }
    for (IInventoryRewardButton* button : {_getRewardWidget.Get(), _unlockWidget.Get()}) {
        if (button != nullptr) {
            button->SetItemData(ItemTypeOf(*data.Skin), data.Skin->Id());
        }
    }
}

void UIInventoryItem::SetSkinData(const Inventory::SkinData& data) {
    _skinData = data;
    for (const auto& widget : _itemDataWidgets) {
        if (widget.Get() != nullptr) {
            widget->SetSkinData(data);
        }
    }
    if (_statusWidget.Get() != nullptr) {
        _statusWidget->UpdateStatus(data);
    }
    // During Setup this fires before the badge and the skin visual are updated, so a listener
    // should rely on the snapshot and not on those two.
    SkinDataUpdated.Invoke(*this);
}

void UIInventoryItem::SetNotifyState(bool active) {
    UINotificatorInventoryItemWidget* badge = _notificatorWidget.Get();
    if (badge == nullptr) {
        return;
    }
    badge->SetSkinData(_skinData);
    badge->Toggle(active);
}

void UIInventoryItem::SetSkinVisual(const Inventory::SkinData& data, const Gameplays::ColorPalette& palette) {
    // Replaces the stored snapshot without passing it to the data widgets or raising
    // SkinDataUpdated.
    _skinData = data;
    if (_skinVisualWidget.Get() != nullptr) {
        _skinVisualWidget->SetSkinVisual(data, palette);
    }
}

void UIInventoryItem::SetAdsButtonActive(bool active) {
    if (_getRewardWidget.Get() != nullptr) {
        _getRewardWidget->ChangeState(active);
    }
}

void UIInventoryItem::NameAfterSkin() {
    if (_skinData.Skin != nullptr) {
        GetGameObject().SetName(_skinData.Skin->Id());
    }
}

// Subscribes only to the parts set by the time the card wakes; a button assigned later is not
// relayed.
void UIInventoryItem::Awake() {
    if (_itemButton.Get() != nullptr) {
        _itemClicked = _itemButton->Clicked.Subscribe([this] { Clicked.Invoke(*this); });
    }
    if (_upgradeButton.Get() != nullptr) {
        _upgradeClicked = _upgradeButton->Clicked.Subscribe([this] { UpgradeClicked.Invoke(*this); });
    }
    if (_getRewardWidget.Get() != nullptr) {
        _rewardRequested = _getRewardWidget->RewardRequested.Subscribe(
            [this](app::ECostType costType, int amount) { RewardRequested.Invoke(*this, costType, amount); });
    }
    if (_unlockWidget.Get() != nullptr) {
        _unlockRequested = _unlockWidget->RewardRequested.Subscribe(
            [this](app::ECostType costType, int cost) { UnlockRequested.Invoke(*this, costType, cost); });
    }
}

// The handlers capture this card, so they are removed before it goes; a button that outlived the
// card would otherwise call into a destroyed object.
void UIInventoryItem::OnDestroy() {
    if (_itemButton.Get() != nullptr) {
        _itemButton->Clicked.Unsubscribe(_itemClicked);
    }
    if (_upgradeButton.Get() != nullptr) {
        _upgradeButton->Clicked.Unsubscribe(_upgradeClicked);
    }
    if (_getRewardWidget.Get() != nullptr) {
        _getRewardWidget->RewardRequested.Unsubscribe(_rewardRequested);
    }
    if (_unlockWidget.Get() != nullptr) {
        _unlockWidget->RewardRequested.Unsubscribe(_unlockRequested);
    }
}

}  // namespace brevok::Inventory
