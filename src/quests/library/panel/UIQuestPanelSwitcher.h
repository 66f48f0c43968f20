// Picks the panel of the quests popup. When the popup starts showing it hides every panel and tab,
// then activates the requested collection's panel (the default one when none was requested) and
// forgets the request; when it has hidden it hides them all again. With tabs, a tab's click
// activates its collection's panel, rebuilding it when it is already shown. Activating a panel
// reports the collection as opened to the quests' analytics. Template fields: "popup" (the Popup),
// "panels" (the panel nodes, each with a UIQuestPanelController), "useTabs", "tabsController".
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class GameObject;
class Popup;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Dravik::Quests {

class QuestsAnalyticsBridge;
class UIQuestPanelController;
class UIQuestTab;
class UIQuestTabsController;

class UIQuestPanelSwitcher final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(QuestsAnalyticsBridge& questsAnalyticsBridge);

    // The collection the next show opens; empty for the default panel.
    void SetInitialCollection(const std::string& collectionId) { _requestedCollectionId = collectionId; }
    // The panel shown now, or null.
    [[nodiscard]] UIQuestPanelController* ActivePanel() const;
    [[nodiscard]] std::vector<UIQuestPanelController*> Panels() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnShowStarted();
    void OnHidden();
    void OnTabClicked(UIQuestTab& tab);
    void HideAll();
    void ChangePanelActiveState(UIQuestPanelController& panel, bool isActive);
    [[nodiscard]] UIQuestPanelController* FindPanel(const std::string& collectionId) const;

    platform::Ref<platform::Popup> _popup;
    std::vector<platform::Ref<platform::GameObject>> _panels;
    bool _useTabs = false;
    platform::Ref<UIQuestTabsController> _tabsController;
    QuestsAnalyticsBridge* _questsAnalyticsBridge = nullptr;
    std::string _requestedCollectionId;
    platform::Ref<UIQuestPanelController> _activePanel;
    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _hidden = 0;
    platform::SubscriptionId _tabClicked = 0;
};

}  // namespace Dravik::Quests
