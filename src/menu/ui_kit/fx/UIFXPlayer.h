// The game's UI effects: the currency collector on the effects layer, and the flights reward cards
// ask for. Bound for the whole app; the layer hands itself over when the menu's canvas is built.
#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "platform/di/Inject.h"

namespace platform {
class GameObject;
}

namespace brevok::Menu {

class UIFXCurrencyCollector;

class UIFXPlayer final {
public:
    using Inject = platform::di::Inject<UIFXCurrencyCollector&>;
    explicit UIFXPlayer(UIFXCurrencyCollector& collector) : _collector(collector) {}
    UIFXPlayer(const UIFXPlayer&) = delete;
    UIFXPlayer& operator=(const UIFXPlayer&) = delete;

    [[nodiscard]] UIFXCurrencyCollector& GetUIFXCurrencyCollector() { return _collector; }
    void SetLayer(platform::GameObject* layer);

    void PlayCurrency(glm::vec2 from, std::string_view currencyId, int amount);
    void PlaySprite(glm::vec2 from, std::string_view sprite, int amount);

private:
    UIFXCurrencyCollector& _collector;
};

}  // namespace brevok::Menu
