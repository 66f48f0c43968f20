/*
 * Draws one plain reward and remembers what it drew. SetData fills the icon, amount and
 * grand-prize marks and stores the reward, and Shows compares against that copy so that a caller
 * can leave an unchanged item alone.
 */
#include "albums/ui/widgets/UIAlbumRewardItem.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace brevok::App::Albums::UI {

void ShowRewardAmount(platform::Text* text, int amount) {
    if (text == nullptr) {
        return;
    }
    const bool shown = amount > 0;
    // For 0 or less the text is only disabled and keeps its old string, which is replaced before
    // it is next shown.
    text->SetEnabled(shown);
    if (shown) {
        text->SetText(std::to_string(amount));
    }
}

void UIAlbumRewardItem::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors&) {
    registry.Register<UIAlbumRewardItem>("UIAlbumRewardItem")
        .Field("iconImage", &UIAlbumRewardItem::_iconImage)
        .Field("amountText", &UIAlbumRewardItem::_amountText)
        .Field("grandPrizeContainers", &UIAlbumRewardItem::_grandPrizeContainers);
}

bool UIAlbumRewardItem::Shows(const project::Rewards::RewardEntityData& reward, bool isGrandPrize) const {
    // Without _hasData, a fresh item could match a reward equal to its default values and never be
    // drawn.
    return _hasData && _isGrandPrize == isGrandPrize && _reward.RewardType == reward.RewardType &&
           _reward.RewardAmount == reward.RewardAmount && _reward.RewardId == reward.RewardId;
}

void UIAlbumRewardItem::SetData(const project::Rewards::RewardEntityData& reward, bool isGrandPrize,
                                const std::string& icon) {
    ShowRewardAmount(_amountText.Get(), reward.RewardAmount);
    for (const auto& container : _grandPrizeContainers) {
        if (platform::GameObject* object = container.Get()) {
            object->SetActive(isGrandPrize);
        }
    }
    if (platform::Image* image = _iconImage.Get(); image != nullptr && image->SpriteName() != icon) {
        image->SetSpriteName(icon);
    }
    // Only the fields that Shows compares are copied. A further field that affects the drawing has
    // to be added in both places, or a change in it would go unnoticed.
    _reward.RewardType = reward.RewardType;
    _reward.RewardId = reward.RewardId;
    _reward.RewardAmount = reward.RewardAmount;
    _isGrandPrize = isGrandPrize;
    _hasData = true;
    // A caller that skips SetData because of Shows also skips this, so it needs an item that is
    // already active, as RewardsFactory::Spawn hands out.
    SetActive(true);
}

void UIAlbumRewardItem::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

}  // namespace brevok::App::Albums::UI
