// Ends a "perk_upgrade" step (letter case ignored) when a perk upgrade has been applied and the
// parameter is the upgrade type's member name in lower case, "_" and the player's level of that
// type now (for example "limit_2"; compared exactly). Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "app/types/EUpgradeType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Tutorials {
class TutorialStepSystem;
}
namespace brevok::Skins::Upgrades {
class UpgradesController;
}
namespace brevok::CoreUpgrades::Perks {
class PerksController;
}

namespace brevok::App::Tutorials {

class TutorialPerkUpgradeHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    struct TriggerKeys {
        static constexpr std::string_view PERK_UPGRADE = "perk_upgrade";
    };

    using Inject = platform::di::Inject<CoreUpgrades::Perks::PerksController&, Skins::Upgrades::UpgradesController&,
                                        Dravik::Tutorials::TutorialStepSystem&>;
    TutorialPerkUpgradeHandler(CoreUpgrades::Perks::PerksController& perks,
                               Skins::Upgrades::UpgradesController& upgrades,
                               Dravik::Tutorials::TutorialStepSystem& steps)
        : _perksController(perks), _upgradesController(upgrades), _tutorialStepSystem(steps) {}
    TutorialPerkUpgradeHandler(const TutorialPerkUpgradeHandler&) = delete;
    TutorialPerkUpgradeHandler& operator=(const TutorialPerkUpgradeHandler&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

    // "<member name in lower case>_<level>", the parameter a step expects after that upgrade.
    [[nodiscard]] static std::string ParameterFor(app::EUpgradeType type, int level);

private:
    void OnUpgraded(app::EUpgradeType type);

    CoreUpgrades::Perks::PerksController& _perksController;
    Skins::Upgrades::UpgradesController& _upgradesController;
    Dravik::Tutorials::TutorialStepSystem& _tutorialStepSystem;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::App::Tutorials
