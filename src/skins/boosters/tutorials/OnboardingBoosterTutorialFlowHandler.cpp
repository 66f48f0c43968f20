/*
 * Reacts to tutorial events for one configured tutorial. Its start turns the slot service's
 * onboarding priority on and its finish turns it off; its store step scrolls the store to the
 * boosters group or stops the tutorial. Initialize makes the three subscriptions and Dispose drops
 * them together.
 */
#include "skins/boosters/tutorials/OnboardingBoosterTutorialFlowHandler.h"

#include "economy/store/screen/StoreNavigationService.h"
#include "economy/store/screen/UIStoreView.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "menu/tutorials/TutorialsConfigs.h"
#include "platform/core/Log.h"
#include "skins/boosters/store/BoosterStoreSlotStateService.h"

namespace brevok::App::Tutorials {

OnboardingBoosterTutorialFlowHandler::OnboardingBoosterTutorialFlowHandler(
    Boosters::BoosterStoreSlotStateService& slots, Store::BoostersStoreGroupConfig& boostersGroup,
    Store::StoreNavigationService& store, const OnboardingBoosterTutorialStarterConfig& starterConfig,
    Dravik::Tutorials::TutorialStepSystem& steps, Dravik::Tutorials::TutorialSystem& tutorials)
    : _boosterStoreSlotStateService(slots),
      _boostersStoreGroupConfig(boostersGroup),
      _storeNavigationService(store),
      _starterConfig(starterConfig),
      _tutorialStepSystem(steps),
      _tutorialSystem(tutorials) {}

// The events carry any tutorial's id, so each callback filters by IsTarget. Without the check at
// the finish, another tutorial ending would take the priority away while this one still runs.
void OnboardingBoosterTutorialFlowHandler::Initialize() {
    _subscriptions.Add(_tutorialSystem.TutorialStarted, [this](const Dravik::Tutorials::TutorialConfig& config) {
        if (IsTarget(config.Id())) {
            _boosterStoreSlotStateService.SetOnboardingTutorialPriority(true);
        }
    });
    _subscriptions.Add(_tutorialStepSystem.StepStarted,
                       [this](const std::string& tutorialId, const Dravik::Tutorials::TutorialStepSystem::TutorialStep& step,
                              int) { OnStepStarted(tutorialId, step.Id()); });
    _subscriptions.Add(_tutorialSystem.TutorialFinished, [this](const Dravik::Tutorials::TutorialConfig& config) {
        if (IsTarget(config.Id())) {
            _boosterStoreSlotStateService.SetOnboardingTutorialPriority(false);
        }
    });
}

void OnboardingBoosterTutorialFlowHandler::Dispose() {
    _subscriptions.Clear();
    // Needed when disposal comes in the middle of the tutorial: the subscriptions are already
    // gone, so the finish callback can no longer reset the flag.
    _boosterStoreSlotStateService.SetOnboardingTutorialPriority(false);
}

bool OnboardingBoosterTutorialFlowHandler::IsTarget(const std::string& tutorialId) const {
    // Letter case is ignored here, so "Intro" and "intro" are the same tutorial.
    return Dravik::Tutorials::EqualsIgnoreCase(tutorialId, _starterConfig.TutorialId());
}

void OnboardingBoosterTutorialFlowHandler::OnStepStarted(const std::string& tutorialId, const std::string& stepId) {
    // The step id, unlike the tutorial id, must match exactly, case included.
    if (!IsTarget(tutorialId) || stepId != _starterConfig.StoreStepId()) {
        return;
    }
    const std::string& groupId = _boostersStoreGroupConfig.GroupId();
    Store::UIStoreView* store = _storeNavigationService.StoreView();
    // A missing store screen and a failed scroll both fall through to the error path below.
    if (store != nullptr && store->TryScrollToGroup(groupId, false)) {
        return;
    }
    // Left on this step the overlay and the back-button hold would wait for a slot that is not
    // there, so the tutorial ends here.
    platform::Log::Error("OnboardingBoosterTutorialFlowHandler", "OnStepStarted",
                         "Onboarding booster tutorial cannot find store group '" + groupId + "'.");
    _tutorialSystem.StopTutorial(false);
}

}  // namespace brevok::App::Tutorials
