// A quest list item's tutorial button: its parameter is the quest's collection id, "_" and the
// quest id while the quest can be collected (COMPLETED), none otherwise, so a step naming a quest
// highlights its item only once it can be collected. Follows the item's QuestDataUpdated from
// when it wakes until it is destroyed. Main thread only.
#pragma once

#include "menu/tutorials/view/UIAppTutorialButton.h"
#include "platform/scene/Ref.h"

namespace Dravik::Quests {

class QuestData;
class UIQuestItem;

class UIQuestItemTutorialButton final : public Tutorials::UIAppTutorialButton {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Takes the quest's new look: fades a shown highlight, sets the parameter, highlights if asked.
    void OnQuestDataUpdated(const QuestData& questData);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<UIQuestItem> _uiQuestItem;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace Dravik::Quests
