// The tabs of the quests popup, one per panel's collection. A tab's button raises its TabClicked,
// which the tabs controller raises again as its own; a tab shows its active or its inactive look.
// UIQuestTab fields: "activeContainer", "inactiveContainer", "button", "collectionId".
// UIQuestTabsController field: "tabs" (the nodes of the tabs).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class ComponentRegistry;
class GameObject;
}  // namespace platform

namespace Dravik::Quests {

class UIQuestTab final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] const std::string& QuestsCollectionId() const { return _questsCollectionId; }
    // Shows the active look when active, else the inactive one.
    void ChangeState(bool isActive);

    platform::Event<UIQuestTab&> TabClicked;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::GameObject> _activeContainer;
    platform::Ref<platform::GameObject> _inactiveContainer;
    platform::Ref<platform::Button> _button;
    std::string _questsCollectionId;
    platform::SubscriptionId _clickSubscription = 0;
};

class UIQuestTabsController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // The tab whose collection equals the id ignoring case takes the state; nothing when none does.
    void ChangeTabActiveState(const std::string& collectionId, bool isActive);
    [[nodiscard]] UIQuestTab* FindTab(const std::string& collectionId) const;

    platform::Event<UIQuestTab&> TabClicked;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<platform::Ref<platform::GameObject>> _tabNodes;
    std::vector<std::pair<platform::Ref<UIQuestTab>, platform::SubscriptionId>> _tabs;
};

}  // namespace Dravik::Quests
