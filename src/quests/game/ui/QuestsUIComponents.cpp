/*
 * One call makes both the library's and the game's quest components known to the registry, so
 * templates that use them should be loaded after it.
 */
#include "quests/game/ui/QuestsUIComponents.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/game/panel/UIQuestContentController.h"
#include "quests/game/panel/UIQuestNotificationController.h"
#include "quests/game/ui/QuestGoButtonLocalizationWidget.h"
#include "quests/game/ui/UIQuestButtonStateController.h"
#include "quests/game/ui/UIQuestCompletePopup.h"
#include "quests/library/panel/QuestPanelComponents.h"

namespace brevok::Quests {

void RegisterQuestsUIComponents(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors) {
    Dravik::Quests::RegisterQuestPanelComponents(registry, injectors);
    Dravik::Quests::UIQuestContentController::Register(registry, injectors);
    Dravik::Quests::UIQuestNotificationController::Register(registry, injectors);
    Dravik::Quests::Tooltips::QuestGoButtonLocalizationWidget::Register(registry, injectors);
    UIQuestButtonStateController::Register(registry, injectors);
    // Takes no injectors, unlike the others: the popup has no Construct and receives its quest
    // through Show.
    UI::UIQuestCompletePopup::Register(registry);
}

}  // namespace brevok::Quests
