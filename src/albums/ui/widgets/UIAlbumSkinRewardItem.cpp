/*
 * Fills one skin card of a rewards row from a reward, its skin and a palette, all given by the
 * caller. SetData sets the amount, the type caption, the marks and the card in turn and then
 * activates the object. A missing caption, container or card is skipped, and whatever is skipped
 * keeps its earlier content, which matters because items are reused.
 */
#include "albums/ui/widgets/UIAlbumSkinRewardItem.h"

#include <algorithm>
#include <cctype>

#include "albums/ui/widgets/UIAlbumRewardItem.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "skins/inventory/ui/UIInventoryItem.h"
#include "skins/skin_system/BrevokSkin.h"

namespace brevok::App::Albums::UI {

void UIAlbumSkinRewardItem::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors&) {
    registry.Register<UIAlbumSkinRewardItem>("UIAlbumSkinRewardItem")
        .Field("amountText", &UIAlbumSkinRewardItem::_amountText)
        .Field("inventoryItem", &UIAlbumSkinRewardItem::_inventoryItem)
        .Field("grandPrizeContainers", &UIAlbumSkinRewardItem::_grandPrizeContainers)
        .Field("newSkinContainers", &UIAlbumSkinRewardItem::_newSkinContainers)
        .Field("skinTypeText", &UIAlbumSkinRewardItem::_skinTypeLPM);
}

void UIAlbumSkinRewardItem::SetData(const project::Rewards::RewardEntityData& reward, bool isGrandPrize,
                                    const Inventory::SkinData& displayData,
                                    const Gameplays::ColorPalette& palette, bool isSkinUnlocked) {
    ShowRewardAmount(_amountText.Get(), reward.RewardAmount);
    // The caption is written only for a skin the player does not own; for an owned one the
    // parameter keeps its last value.
    if (!isSkinUnlocked && displayData.Skin != nullptr) {
        if (platform::Text* caption = _skinTypeLPM.Get()) {
            std::string type(
                Quenby::SkinSystem::SkinTypeExtensions::MemberName(displayData.Skin->GetSkinType()));
            // A type named "Fighter" becomes "fighter" and is looked up as "skins/fighter". The
            // unsigned char parameter matters, since std::tolower is undefined for negative char
            // values.
            std::transform(type.begin(), type.end(), type.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            // Without a text of its own the type's name stands in.
            std::string shown = type;
            if (const platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject())) {
                std::string translated;
                if (ui->GetLocalization().TryGetTranslation("skins/" + type, translated)) {
                    shown = std::move(translated);
                }
            }
            caption->SetParameter(LocalizationKeys::SKIN_TYPE, std::move(shown));
        }
    }
    _isNewSkinShown = !isSkinUnlocked;
    // The two kinds of marks never show together: an unowned skin in the middle position gets the
    // new-skin marks only.
    _isGrandPrizeShown = isGrandPrize && isSkinUnlocked;
    for (const auto& container : _newSkinContainers) {
        if (platform::GameObject* object = container.Get()) {
            object->SetActive(_isNewSkinShown);
        }
    }
    for (const auto& container : _grandPrizeContainers) {
        if (platform::GameObject* object = container.Get()) {
            object->SetActive(_isGrandPrizeShown);
        }
    }
    // Without a skin the card is left alone, though the amount and the marks are already set by
    // then.
    if (Inventory::UIInventoryItem* card = _inventoryItem.Get();
        card != nullptr && displayData.Skin != nullptr) {
        card->SetSkinData(displayData);
        card->SetSkinVisual(displayData, palette);
    }
    // Comes last, so an item that was inactive appears with its new content.
    SetActive(true);
}

void UIAlbumSkinRewardItem::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

}  // namespace brevok::App::Albums::UI
