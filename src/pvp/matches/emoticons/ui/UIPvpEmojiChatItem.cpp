/*
 * Passes a button's click on as the item's own event and lets the picker set the icon. The emoji
 * is stored here, but the sprite name is kept by the image alone and read back from it.
 */
#include "pvp/matches/emoticons/ui/UIPvpEmojiChatItem.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace brevok::Pvp::Emoticons::UI {

void UIPvpEmojiChatItem::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIPvpEmojiChatItem>("UIPvpEmojiChatItem")
        .Field("button", &UIPvpEmojiChatItem::_button)
        .Field("iconImage", &UIPvpEmojiChatItem::_iconImage);
}

// Subscribed here and not in Setup, which runs again when the pool hands the item out and would
// add a second subscription.
void UIPvpEmojiChatItem::Awake() {
    if (platform::Button* button = _button.Get()) {
        _clicked = button->Clicked.Subscribe([this] { Clicked.Invoke(*this); });
    }
}

void UIPvpEmojiChatItem::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

std::string UIPvpEmojiChatItem::EmojiSprite() const {
    const platform::Image* image = _iconImage.Get();
    return image != nullptr ? image->SpriteName() : std::string();
}

void UIPvpEmojiChatItem::Setup(EPvpEmoji emoji, const std::string& sprite) {
    _emoji = emoji;
    SetIconSprite(sprite);
}

void UIPvpEmojiChatItem::SetIconSprite(const std::string& sprite) {
    // Without an image the name is dropped, and EmojiSprite then returns an empty string.
    if (platform::Image* image = _iconImage.Get()) {
        image->SetSpriteName(sprite);
    }
}

}  // namespace brevok::Pvp::Emoticons::UI
