// Shows the main menu's quests button while at least one quest collection is active: it looks at
// start, at every level change and at every collection (de)activation. Template field:
// "showHideCanvasGroup" (of the secondary button).
#pragma once

#include "menu/ui_kit/UIBaseSecondaryButton.h"
#include "platform/core/Event.h"

namespace platform::di {
class ComponentInjectors;
}
namespace Dravik::Quests {
class QuestSystemsController;
class QuestsCollectionIdContainer;
namespace QuestSystemActivator {
class ILevelProvider;
}
}  // namespace Dravik::Quests

namespace brevok::Quests {

class UIQuestButtonStateController final : public UIKit::UIBaseSecondaryButton {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Dravik::Quests::QuestSystemActivator::ILevelProvider& levelProvider,
                   Dravik::Quests::QuestSystemsController& questSystemsController,
                   const Dravik::Quests::QuestsCollectionIdContainer& questsCollectionIdContainer);

    // True when any collection is active.
    [[nodiscard]] bool AnyCollectionActive() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateState();

    Dravik::Quests::QuestSystemActivator::ILevelProvider* _levelProvider = nullptr;
    Dravik::Quests::QuestSystemsController* _questSystemsController = nullptr;
    const Dravik::Quests::QuestsCollectionIdContainer* _idContainer = nullptr;
    platform::SubscriptionId _levelChanged = 0;
    platform::SubscriptionId _systemChanged = 0;
    bool _subscribed = false;
};

}  // namespace brevok::Quests
