/*
 * Registers the quest panel's component types in one call by passing the registry, and for some
 * types the injectors, to each type's own Register. It keeps neither object.
 */
#include "quests/library/panel/QuestPanelComponents.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/library/panel/QuestItemWidgets.h"
#include "quests/library/panel/UIQuestFXCurrencySpawner.h"
#include "quests/library/panel/UIQuestFXEntity.h"
#include "quests/library/panel/UIQuestItem.h"
#include "quests/library/panel/UIQuestItemTutorialButton.h"
#include "quests/library/panel/UIQuestPanelController.h"
#include "quests/library/panel/UIQuestPanelObjectInstaller.h"
#include "quests/library/panel/UIQuestPanelSwitcher.h"
#include "quests/library/panel/UIQuestParticleImage.h"
#include "quests/library/panel/UIQuestPositionChanger.h"
#include "quests/library/panel/UIQuestTabsController.h"
#include "quests/library/panel/UIQuestsOpener.h"
#include "quests/library/panel/UIQuestsPopup.h"
#include "quests/library/panel/VerticalAlignWithAnimation.h"
#include "quests/library/timer/UIQuestTimer.h"

namespace Dravik::Quests {

// A type missing from this list is not registered by this call, so a new panel component needs its
// own line here. The timer in the Timer namespace is covered too.
void RegisterQuestPanelComponents(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    UIQuestsPopup::Register(registry);
    UIQuestPanelSwitcher::Register(registry, injectors);
    UIQuestPanelObjectInstaller::Register(registry, injectors);
    UIQuestPanelController::Register(registry);
    UIQuestTab::Register(registry);
    UIQuestTabsController::Register(registry);
    VerticalAlignWithAnimation::Register(registry, injectors);
    UIQuestPositionChanger::Register(registry);
    UIQuestItem::Register(registry, injectors);
    UIQuestItemTutorialButton::Register(registry, injectors);
    QuestDescriptionWidget::Register(registry);
    QuestEnableByStateWidget::Register(registry);
    QuestProgressWidget::Register(registry);
    QuestRewardWidget::Register(registry);
    // Needs the injectors because its Construct receives the click behaviour provider; without
    // that provider the button hides both of its object lists. The four widgets before it work
    // from template fields and quest data alone.
    QuestGoButtonWidget::Register(registry, injectors);
    UIQuestParticleImage::Register(registry, injectors);
    UIQuestFXEntity::Register(registry);
    // Its Construct receives the container from which the collect effects are instantiated.
    UIQuestFXCurrencySpawner::Register(registry, injectors);
    UIQuestsOpener::Register(registry, injectors);
    Timer::UIQuestTimer::Register(registry, injectors);
}

}  // namespace Dravik::Quests
