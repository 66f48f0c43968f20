// One emoji bubble over the PvP battle: the sender's nickname (plain text), skin in its rarity's
// frame colour and the emoji. PlayShow rises from showOffset into place while fading in, waits
// hidePanelDelay, then rises on to hideOffset while fading out; PlayHide plays only that last part.
// Killing the running animation skips its completion. Fields: paths canvasGroup,
// containerTransform, playerNameText, skinVisualWidget, skinFrameImage, iconImage; offsets
// showOffset (default (0, -200)) and hideOffset (default (0, 200)); seconds showPanelDuration,
// hidePanelDelay, hidePanelDuration.
#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "battle/stats/ColorPalette.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class TweenManager;
}  // namespace platform

namespace brevok::Skins {
class BrevokSkin;
}
namespace brevok::Inventory {
class UISkinVisualInventoryItemWidget;
}

namespace brevok::Pvp::Emoticons::UI {

class UIPvpGameplayPlayerEmojiItem final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::TweenManager& tweens);

    void Setup(const std::string& playerName, const Skins::BrevokSkin* skin, const Gameplays::ColorPalette& palette,
               platform::Color frameColor, const std::string& emojiSprite);
    void PlayShow(std::function<void()> onComplete);
    void PlayHide(std::function<void()> onComplete);
    // At once: at showOffset, alpha 0, no animation.
    void Hide();
    void KillActiveTween();

    [[nodiscard]] bool IsAnimating() const { return _activeTween.IsActive(); }
    [[nodiscard]] std::string PlayerName() const;
    [[nodiscard]] std::string EmojiSprite() const;

protected:
    void OnDisable() override;

private:
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::RectTransform> _containerTransform;
    platform::Ref<platform::Text> _playerNameText;
    platform::Ref<Inventory::UISkinVisualInventoryItemWidget> _skinVisualWidget;
    platform::Ref<platform::Image> _skinFrameImage;
    platform::Ref<platform::Image> _iconImage;
    glm::vec2 _showOffset{0.0f, -200.0f};
    glm::vec2 _hideOffset{0.0f, 200.0f};
    float _showPanelDuration = 0.3f;
    float _hidePanelDelay = 2.0f;
    float _hidePanelDuration = 0.3f;

    platform::TweenManager* _tweens = nullptr;
    platform::Sequence _activeTween;
};

}  // namespace brevok::Pvp::Emoticons::UI
