/*
 * Forwards opening and closing to a popup component, skipping whichever of its two references is
 * empty.
 */
#include "quests/library/panel/UIQuestsPopup.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Popup.h"
#include "quests/library/panel/UIQuestPanelSwitcher.h"

namespace Dravik::Quests {

void UIQuestsPopup::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIQuestsPopup>("UIQuestsPopup")
        .Field("popup", &UIQuestsPopup::_popup)
        .Field("panelSwitcher", &UIQuestsPopup::_panelSwitcher);
}

void UIQuestsPopup::Show(const std::string& collectionId) {
    if (UIQuestPanelSwitcher* switcher = _panelSwitcher.Get()) {
        // The collection is handed over before the popup is shown, so anything that runs during
        // showing already finds it set in the switcher.
        switcher->SetInitialCollection(collectionId);
    }
    if (platform::Popup* popup = _popup.Get()) {
        popup->Show();
    }
}

void UIQuestsPopup::Hide() {
    if (platform::Popup* popup = _popup.Get()) {
        popup->Hide();
    }
}

}  // namespace Dravik::Quests
