/*
 * Passes each Spent event of the wheel's tickets to the tutorial step system as a trigger, with a
 * predicate that accepts whatever parameter the step has. Listening lasts from Initialize until
 * Dispose.
 */
#include "daily/lucky_wheel/tutorials/TutorialUsedSpinsHandler.h"

#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyController.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/handlers/TutorialStepEndTrigger.h"
#include "platform/di/Container.h"

namespace brevok::App::Tutorials {

void TutorialUsedSpinsHandler::Initialize() {
    _subscriptions.Add(_wheelSpinsCurrencyController.Spent, [this](int) {
        TutorialStepEndTrigger::TryProceed(_tutorialStepSystem, TriggerKeys::USED_SPINS_CHANGED,
                                           ETriggerIdMatch::IgnoreCase, [](std::string_view) { return true; });
    });
}

void UsedSpinsTutorialHandlerAssetInstaller::InstallBindings(platform::di::Container& container) {
    // NonLazy matters because the handler works only by listening: left uncreated, it would never
    // subscribe.
    container.BindInterfacesAndSelfTo<TutorialUsedSpinsHandler>().AsSingle().NonLazy();
}

}  // namespace brevok::App::Tutorials
