// Ends a "core_upgrade" step (letter case ignored) when any core upgrade is bought; the parameter
// is not read. Main thread only.
#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Tutorials {
class TutorialStepSystem;
}
namespace brevok::CoreUpgrades {
class CoreUpgradesService;
}

namespace brevok::App::Tutorials {

// The constructor only stores its references; the handler reacts to upgrades from Initialize until
// Dispose.
class TutorialCoreUpgradeHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    struct TriggerKeys {
        static constexpr std::string_view CORE_UPGRADE = "core_upgrade";
    };

    using Inject = platform::di::Inject<CoreUpgrades::CoreUpgradesService&, Dravik::Tutorials::TutorialStepSystem&>;
    TutorialCoreUpgradeHandler(CoreUpgrades::CoreUpgradesService& service, Dravik::Tutorials::TutorialStepSystem& steps)
        : _coreUpgradesService(service), _tutorialStepSystem(steps) {}
    // The subscribed callback captures this, so a copy would share a bag of subscriptions that
    // still point at the first object.
    TutorialCoreUpgradeHandler(const TutorialCoreUpgradeHandler&) = delete;
    TutorialCoreUpgradeHandler& operator=(const TutorialCoreUpgradeHandler&) = delete;

    // Call it once: a second call would add another subscription, and one upgrade would then try
    // to end two steps.
    void Initialize() override;
    // The callback uses this, so the subscription has to be gone before the handler is.
    void Dispose() override { _subscriptions.Clear(); }

private:
    CoreUpgrades::CoreUpgradesService& _coreUpgradesService;
    Dravik::Tutorials::TutorialStepSystem& _tutorialStepSystem;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::App::Tutorials
