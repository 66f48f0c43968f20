/*
 * Switches one panel on or off by setting its node's state and telling the widgets below it. The
 * widgets are gathered at the first switch and reused after that, so the panel's content has to be
 * under the node by then. The collection id is not stored here but read from the installer on the
 * same node at each call.
 */
#include "quests/library/panel/UIQuestPanelController.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "quests/library/panel/UIBaseQuestPanelWidget.h"
#include "quests/library/panel/UIQuestPanelObjectInstaller.h"

namespace Dravik::Quests {

namespace {

void Collect(platform::GameObject& node, std::vector<UIBaseQuestPanelWidget*>& widgets) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        if (platform::Component* component = node.GetComponentAt(i)) {
            if (auto* widget = component->As<UIBaseQuestPanelWidget>()) {
                widgets.push_back(widget);
            }
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (platform::GameObject* child = node.GetChild(i)) {
            Collect(*child, widgets);
        }
    }
}

// QuestsCollectionId returns a reference, so the fallback has to be a string that outlives the
// call.
const std::string& NoCollection() {
    static const std::string empty;
    return empty;
}

}  // namespace

void UIQuestPanelController::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIQuestPanelController>("UIQuestPanelController")
        .Field("showByDefault", &UIQuestPanelController::_showByDefault);
}

const std::string& UIQuestPanelController::QuestsCollectionId() const {
    const auto* installer = GetGameObject().GetComponent<UIQuestPanelObjectInstaller>();
    return installer != nullptr ? installer->IdContainer().CollectionId() : NoCollection();
}

void UIQuestPanelController::CollectWidgets() {
    if (_widgetsCollected) {
        return;
    }
    _widgetsCollected = true;
    Collect(GetGameObject(), _questPanelWidgets);
}

void UIQuestPanelController::ChangeActiveState(bool isActive) {
    CollectWidgets();
    GetGameObject().SetActive(isActive);
    // Widgets are told on every call, even if the state is unchanged, so activating a shown panel
    // runs their Activate again.
    for (UIBaseQuestPanelWidget* widget : _questPanelWidgets) {
        if (isActive) {
            widget->Activate();
        } else {
            widget->Deactivate();
        }
    }
}

}  // namespace Dravik::Quests
