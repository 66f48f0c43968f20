// One picture of the player's emoji picker: its emoji and drawing; a click of its button raises
// Clicked with the item. Fields: paths button and iconImage.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "pvp/matches/emoticons/EPvpEmoji.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace brevok::Pvp::Emoticons::UI {

class UIPvpEmojiChatItem final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] EPvpEmoji Emoji() const { return _emoji; }
    // The sprite the icon shows now; empty without an icon.
    [[nodiscard]] std::string EmojiSprite() const;
    void Setup(EPvpEmoji emoji, const std::string& sprite);
    void SetIconSprite(const std::string& sprite);

    platform::Event<UIPvpEmojiChatItem&> Clicked;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Image> _iconImage;
    EPvpEmoji _emoji = EPvpEmoji::NONE;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::Pvp::Emoticons::UI
