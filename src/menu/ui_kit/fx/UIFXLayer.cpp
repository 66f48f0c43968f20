/*
 * Connects the layer's lifetime to the effects player: construction hands over the layer's object
 * and destruction withdraws it.
 */
#include "menu/ui_kit/fx/UIFXLayer.h"

#include "menu/ui_kit/fx/UIFXPlayer.h"

namespace brevok::Menu {

void UIFXLayer::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIFXLayer>(registry, "UIFXLayer");
}

void UIFXLayer::Construct(UIFXPlayer& player) {
    _player = &player;
    player.SetLayer(&GetGameObject());
}

void UIFXLayer::OnDestroy() {
    // The player is null if Construct never ran, and then there is nothing to withdraw.
    if (_player != nullptr) {
        _player->SetLayer(nullptr);
    }
}

}  // namespace brevok::Menu
