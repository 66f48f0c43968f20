// A card's skin picture: the preview widget of the skin's kind draws it and the other three hide.
// A locked skin is tinted (with the locked colour) only when modifyLockedColor is set. Fields:
// "colorSkinPreviewWidget", "buildingSkinPreviewWidget", "fightersSkinPreviewWidget",
// "leaderSkinPreviewWidget", "modifyLockedColor", "lockedIconsColor".
#pragma once

#include <array>

#include "battle/stats/ColorPalette.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "skins/inventory/SkinData.h"

namespace brevok::Inventory {

class UIBaseSkinPreviewWidget;
class UIBuildingSkinPreviewWidget;
class UIColorSkinPreviewWidget;
class UIFightersSkinPreviewWidget;
class UILeaderSkinPreviewWidget;

class UISkinVisualInventoryItemWidget final : public platform::Component {
public:
    // The record's skin, locked when the record is not unlocked, tinted with lockedIconsColor.
    void SetSkinVisual(const SkinData& data, const Gameplays::ColorPalette& palette);
    void SetSkinVisual(const SkinData& data, const Gameplays::ColorPalette& palette,
                       platform::Color lockedColor);
    void SetSkinVisual(const Skins::BrevokSkin* skin, bool locked, const Gameplays::ColorPalette& palette);
    // Hides every preview, then draws a fighter, building, colour or leader skin; other kinds and
    // null show nothing.
    void SetSkinVisual(const Skins::BrevokSkin* skin, bool locked, const Gameplays::ColorPalette& palette,
                       platform::Color lockedColor);
    void UpdateSelectedState(bool selected);

    platform::Ref<UIColorSkinPreviewWidget> _colorSkinPreviewWidget;
    platform::Ref<UIBuildingSkinPreviewWidget> _buildingSkinPreviewWidget;
    platform::Ref<UIFightersSkinPreviewWidget> _fightersSkinPreviewWidget;
    platform::Ref<UILeaderSkinPreviewWidget> _leaderSkinPreviewWidget;
    bool _modifyLockedColor = true;
    platform::Color _lockedIconsColor{90, 90, 110, 255};

private:
    [[nodiscard]] UIBaseSkinPreviewWidget* PreviewFor(const Skins::BrevokSkin& skin) const;
    [[nodiscard]] std::array<UIBaseSkinPreviewWidget*, 4> Previews() const;
};

}  // namespace brevok::Inventory
