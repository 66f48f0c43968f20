#include "menu/ui_kit/fx/UIFXPlayer.h"

#include <string>

#include "menu/ui_kit/fx/UIFXCurrencyCollector.h"

namespace brevok::Menu {

void UIFXPlayer::SetLayer(platform::GameObject* layer) {
    _collector.SetLayer(layer);
}

void UIFXPlayer::PlayCurrency(glm::vec2 from, std::string_view currencyId, int amount) {
    _collector.Play(from, currencyId, amount);
}

void UIFXPlayer::PlaySprite(glm::vec2 from, std::string_view sprite, int amount) {
    _collector.PlayBurst(from, amount, std::string(sprite));
}

}  // namespace brevok::Menu
