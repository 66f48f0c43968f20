/*
 * Feeds one equipped skin to two lists of child widgets, the skin pictures and the decorations.
 * Construct supplies the services; before it, a tap or UpdateContent does nothing. OnTabChanged is
 * the full path: it works out the highlight, passes it to both lists, then redraws from a fresh
 * snapshot, palette and locked color. The skin is looked up again on each redraw and each tap, so
 * no skin pointer is kept between calls.
 */
#include "skins/inventory/previews/UIInventoryItemPreviewController.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "skins/inventory/IInventoryPopupsController.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/inventory/SkinPaletteProvider.h"
#include "skins/inventory/previews/UIInventoryPreviewWidgets.h"
#include "skins/inventory/ui/UISkinVisualInventoryItemWidget.h"
#include "skins/skin_system/SkinRarityStyles.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::Inventory {

void UIInventoryItemPreviewController::Construct(SkinDataProvider& skinDataProvider,
                                                 SkinPaletteProvider& palettes,
                                                 Skins::SkinsRarityStylesConfig& styles,
                                                 IInventoryPopupsController& popups,
                                                 Quenby::SkinSystem::SkinSystem& skinSystem) {
    _skinDataProvider = &skinDataProvider;
    _skinPaletteProvider = &palettes;
    _skinsRarityStylesConfig = &styles;
    _inventoryPopupsController = &popups;
    _skinSystem = &skinSystem;
}

void UIInventoryItemPreviewController::Awake() {
    if (_clickHandler.Get() != nullptr) {
        // The handler captures this, so its id is kept for OnDestroy to unsubscribe before the
        // object goes away.
        _clicked = _clickHandler->Clicked.Subscribe([this] { OnClick(); });
    }
}

void UIInventoryItemPreviewController::OnDestroy() {
    if (_clickHandler.Get() != nullptr) {
        _clickHandler->Clicked.Unsubscribe(_clicked);
    }
}

void UIInventoryItemPreviewController::OnClick() {
    if (_skinSystem == nullptr || _inventoryPopupsController == nullptr) {
        return;
    }
    // The cast gives null both when no skin of the type is current and when the current one is not
    // a BrevokSkin; either way the tap is ignored.
    const auto* skin = dynamic_cast<const Skins::BrevokSkin*>(_skinSystem->GetCurrent(_targetSkinType));
    if (skin != nullptr && skin->HasCard()) {
        _inventoryPopupsController->ShowSkinInfoPopup(*skin);
    }
}

void UIInventoryItemPreviewController::UpdateContent() {
    if (_skinSystem == nullptr || _skinDataProvider == nullptr) {
        return;
    }
    const auto* skin = dynamic_cast<const Skins::BrevokSkin*>(_skinSystem->GetCurrent(_targetSkinType));
    if (skin == nullptr) {
        return;
    }
    const SkinData data = _skinDataProvider->CreateDataFor(*skin);
    const Gameplays::ColorPalette palette = _skinPaletteProvider->GetColorPaletteFor(skin);
    // Opaque white is the fallback when the rarity has no style.
    platform::Color lockedColor{255, 255, 255, 255};
    if (const auto* style = _skinsRarityStylesConfig->GetStyle(skin->Rarity()); style != nullptr) {
        (void)platform::Color::TryParseHex(style->LockedColor, lockedColor);
    }
    for (const auto& visual : _skinVisualWidgets) {
        if (visual.Get() != nullptr) {
            // The snapshot says unlocked while the picture wants locked, hence the negation.
            visual->SetSkinVisual(skin, !data.IsUnlocked, palette, lockedColor);
        }
    }
    for (const auto& widget : _widgets) {
        if (widget.Get() != nullptr) {
            widget->UpdateContent(data);
        }
    }
}

void UIInventoryItemPreviewController::OnTabChanged(const Quenby::SkinSystem::Filter& tabFilter) {
    // Every target group has to be found in the filter. Targets A and B are highlighted by a tab
    // with A, B and C, but not by one with only A.
    const bool selected =
        std::all_of(_targetGroups.begin(), _targetGroups.end(), [&](const std::string& group) {
            return std::find(tabFilter.Groups.begin(), tabFilter.Groups.end(), group) !=
                   tabFilter.Groups.end();
        });
    // The highlight goes first because UpdateContent returns early without a skin; the widgets
    // still follow the tab then.
    UpdateSelectedState(selected);
    UpdateContent();
}

void UIInventoryItemPreviewController::UpdateSelectedState(bool selected) {
    _isSelected = selected;
    for (const auto& widget : _widgets) {
        if (widget.Get() != nullptr) {
            widget->UpdateSelectedState(selected);
        }
    }
    for (const auto& visual : _skinVisualWidgets) {
        if (visual.Get() != nullptr) {
            visual->UpdateSelectedState(selected);
        }
    }
}

}  // namespace brevok::Inventory
