/*
 * Opens the two reinforcement popups through the popup service. The offer popup goes back to the
 * caller to be shown, while the planes popup is filled and shown here.
 */
#include "menu/reinforcements/ReinforcementPopupSpawner.h"

#include "menu/reinforcements/UIReinforcementActivationPopup.h"
#include "menu/reinforcements/UIReinforcementPopup.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/render/DrawQueue.h"

namespace brevok::Menu {

Gameplays::Reinforcements::IReinforcementOfferPopup* ReinforcementPopupSpawner::SpawnOfferPopup() {
    return _popups.SpawnPopup<UIReinforcementPopup>(UIReinforcementPopup::POPUP_NAME, true);
}

bool ReinforcementPopupSpawner::ShowPlanes(std::span<Gameplays::Reinforcements::ReinforcementData> data,
                                           const Gameplays::ColorPalette& palette, bool dynamic) {
    auto* popup =
        _popups.SpawnPopup<UIReinforcementActivationPopup>(UIReinforcementActivationPopup::POPUP_NAME, false);
    if (popup == nullptr) {
        return false;
    }
    // The pointer is copied into the lambda, so the converter doesn't depend on this spawner. With
    // no draw queue a position maps to (0, 0).
    platform::DrawQueue* draw = _draw;
    popup->Show(data, palette, dynamic, [draw](glm::vec2 world) {
        return draw != nullptr ? draw->MainCamera().WorldToScreen(world) : glm::vec2(0.0f);
    });
    return true;
}

}  // namespace brevok::Menu
