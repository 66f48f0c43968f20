// Ends a "used_spins_changed" step (letter case ignored) when lucky-wheel spins are spent; the
// parameter is not read. Main thread only.
#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "menu/tutorials/TutorialsAssetInstaller.h"

namespace Dravik::Tutorials {
class TutorialStepSystem;
}
namespace brevok::App::LuckyWheel {
class WheelSpinsCurrencyController;
}

namespace brevok::App::Tutorials {

// Links two services it does not own, the tickets controller as the event source and the step
// system as the target. Both are held by reference, so they must outlive the subscription.
class TutorialUsedSpinsHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    struct TriggerKeys {
        // Matched against the trigger key of tutorial steps, so changing this text stops the
        // handler from ending steps that still carry the old one.
        static constexpr std::string_view USED_SPINS_CHANGED = "used_spins_changed";
    };

    using Inject = platform::di::Inject<LuckyWheel::WheelSpinsCurrencyController&, Dravik::Tutorials::TutorialStepSystem&>;
    TutorialUsedSpinsHandler(LuckyWheel::WheelSpinsCurrencyController& spins, Dravik::Tutorials::TutorialStepSystem& steps)
        : _wheelSpinsCurrencyController(spins), _tutorialStepSystem(steps) {}
    // The Spent callback captures this, so the handler has to stay at one address; deleting the
    // copy operations also rules out moves.
    TutorialUsedSpinsHandler(const TutorialUsedSpinsHandler&) = delete;
    TutorialUsedSpinsHandler& operator=(const TutorialUsedSpinsHandler&) = delete;

    void Initialize() override;
    // Once the bag is cleared, spins no longer reach this object until Initialize runs again.
    void Dispose() override { _subscriptions.Clear(); }

private:
    LuckyWheel::WheelSpinsCurrencyController& _wheelSpinsCurrencyController;
    Dravik::Tutorials::TutorialStepSystem& _tutorialStepSystem;
    platform::SubscriptionBag _subscriptions;
};

// Binds the handler of the wheel's "used_spins_changed" steps.
class UsedSpinsTutorialHandlerAssetInstaller final : public Dravik::Tutorials::BaseTutorialsModuleAssetInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::App::Tutorials
