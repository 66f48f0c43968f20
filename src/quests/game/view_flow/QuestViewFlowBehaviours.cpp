/*
 * Carries out the three UI-flow click actions and registers them in the container. The back-button
 * action ignores its data and fires the injected wrapper; the other two pass the category and name
 * held in their data on to the signal service.
 */
#include "quests/game/view_flow/QuestViewFlowBehaviours.h"

#include "menu/shell/BackButtonWrapper.h"
#include "platform/di/Container.h"
#include "platform/ui/SignalService.h"

namespace Dravik::Quests::ViewFlow {

void QuestViewFlowBackButtonClickBehaviour::Execute(const QuestViewFlowBackButtonClickDataData& /*data*/) {
    _backButton.Fire();
}

// Category goes first and name second; both are strings, so a swap would still compile.
void QuestViewFlowEventDispatcherBehaviour::Execute(const QuestViewFlowEventDispatcherData& data) {
    _signals.Raise(data.StreamId().Category, data.StreamId().Name);
}

void QuestViewFlowUiButtonClickBehaviour::Execute(const QuestViewFlowUiButtonClickData& data) {
    _signals.Raise(data.ButtonId().Category, data.ButtonId().Name);
}

void QuestViewFlowModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<QuestViewFlowBackButtonClickBehaviour>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<QuestViewFlowUiButtonClickBehaviour>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<QuestViewFlowEventDispatcherBehaviour>().AsSingle().NonLazy();
}

}  // namespace Dravik::Quests::ViewFlow
