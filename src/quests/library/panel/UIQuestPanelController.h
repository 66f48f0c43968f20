// One panel of the quests popup: its collection is the one of the UIQuestPanelObjectInstaller on
// its node, and its widgets are every UIBaseQuestPanelWidget under it, in template order.
// ChangeActiveState sets the node's active state first, then activates or deactivates each widget.
// Template field: "showByDefault" (the panel an empty request opens).
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
}

namespace Dravik::Quests {

class UIBaseQuestPanelWidget;

class UIQuestPanelController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] bool ShowByDefault() const { return _showByDefault; }
    // Empty when the node has no UIQuestPanelObjectInstaller.
    [[nodiscard]] const std::string& QuestsCollectionId() const;
    void ChangeActiveState(bool isActive);

private:
    void CollectWidgets();

    bool _showByDefault = false;
    std::vector<UIBaseQuestPanelWidget*> _questPanelWidgets;
    bool _widgetsCollected = false;
};

}  // namespace Dravik::Quests
