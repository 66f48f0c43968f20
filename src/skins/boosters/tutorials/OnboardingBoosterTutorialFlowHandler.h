// Prepares the store for the onboarding-booster tutorial: while it runs the booster slot offers the
// onboarding booster first; at its store step the store jumps to the boosters group. A store step
// that finds no boosters group (or no store screen) is logged as an error and the tutorial is
// cancelled, so the overlay and the back-button hold never wait on a slot that is not there.
// Main thread only.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "economy/store/StoreGroupConfigs.h"
#include "skins/boosters/tutorials/OnboardingBoosterTutorialStarter.h"

namespace Dravik::Tutorials {
class TutorialConfig;
class TutorialStepSystem;
class TutorialSystem;
}  // namespace Dravik::Tutorials
namespace brevok::Boosters {
class BoosterStoreSlotStateService;
}
namespace brevok::Store {
class StoreNavigationService;
}  // namespace brevok::Store

namespace brevok::App::Tutorials {

class OnboardingBoosterTutorialFlowHandler final : public platform::di::IInitializable,
                                                   public platform::di::IDisposable {
public:
    // The store screen is the one the store's navigation holds while it exists.
    using Inject = platform::di::Inject<Boosters::BoosterStoreSlotStateService&, Store::BoostersStoreGroupConfig&,
                                        Store::StoreNavigationService&,
                                        const OnboardingBoosterTutorialStarterConfig&,
                                        Dravik::Tutorials::TutorialStepSystem&, Dravik::Tutorials::TutorialSystem&>;
    OnboardingBoosterTutorialFlowHandler(Boosters::BoosterStoreSlotStateService& slots,
                                         Store::BoostersStoreGroupConfig& boostersGroup,
                                         Store::StoreNavigationService& store,
                                         const OnboardingBoosterTutorialStarterConfig& starterConfig,
                                         Dravik::Tutorials::TutorialStepSystem& steps,
                                         Dravik::Tutorials::TutorialSystem& tutorials);
    OnboardingBoosterTutorialFlowHandler(const OnboardingBoosterTutorialFlowHandler&) = delete;
    OnboardingBoosterTutorialFlowHandler& operator=(const OnboardingBoosterTutorialFlowHandler&) = delete;

    void Initialize() override;
    // Unsubscribes and takes the booster slot's priority back.
    void Dispose() override;

private:
    [[nodiscard]] bool IsTarget(const std::string& tutorialId) const;
    void OnStepStarted(const std::string& tutorialId, const std::string& stepId);

    Boosters::BoosterStoreSlotStateService& _boosterStoreSlotStateService;
    Store::BoostersStoreGroupConfig& _boostersStoreGroupConfig;
    Store::StoreNavigationService& _storeNavigationService;
    OnboardingBoosterTutorialStarterConfig _starterConfig;
    Dravik::Tutorials::TutorialStepSystem& _tutorialStepSystem;
    Dravik::Tutorials::TutorialSystem& _tutorialSystem;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::App::Tutorials
