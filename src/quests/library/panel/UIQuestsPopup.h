// The quests popup ("PopupQuests"): Show opens it on a collection's panel (empty: the default
// panel), Hide closes it. Template fields: "popup" (its Popup), "panelSwitcher".
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class Popup;
}  // namespace platform

namespace Dravik::Quests {

class UIQuestPanelSwitcher;

class UIQuestsPopup final : public platform::Component {
public:
    static constexpr std::string_view PopupName = "PopupQuests";

    static void Register(platform::ComponentRegistry& registry);

    void Show(const std::string& collectionId);
    void Hide();

    // Null when the template gives none.
    [[nodiscard]] platform::Popup* GetPopup() const { return _popup.Get(); }
    [[nodiscard]] UIQuestPanelSwitcher* PanelSwitcher() const { return _panelSwitcher.Get(); }

private:
    platform::Ref<platform::Popup> _popup;
    platform::Ref<UIQuestPanelSwitcher> _panelSwitcher;
};

}  // namespace Dravik::Quests
