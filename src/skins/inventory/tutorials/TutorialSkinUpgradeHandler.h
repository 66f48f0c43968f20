// Ends a "skin_upgrade" step (letter case ignored) when the skin its parameter names (exactly)
// goes up a level; a change to level 0 (a downgrade) never does. Main thread only.
#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Tutorials {
class TutorialStepSystem;
}
namespace brevok::Skins {
class BrevokSkin;
class PlayerSkinsUpgradesController;
}  // namespace brevok::Skins

namespace brevok::App::Tutorials {

class TutorialSkinUpgradeHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    struct TriggerKeys {
        static constexpr std::string_view SKIN_UPGRADE = "skin_upgrade";
    };

    using Inject = platform::di::Inject<Skins::PlayerSkinsUpgradesController&, Dravik::Tutorials::TutorialStepSystem&>;
    TutorialSkinUpgradeHandler(Skins::PlayerSkinsUpgradesController& upgrades,
                               Dravik::Tutorials::TutorialStepSystem& steps)
        : _playerSkinsUpgradesController(upgrades), _tutorialStepSystem(steps) {}
    TutorialSkinUpgradeHandler(const TutorialSkinUpgradeHandler&) = delete;
    TutorialSkinUpgradeHandler& operator=(const TutorialSkinUpgradeHandler&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnUpgraded(const Skins::BrevokSkin& skin, int upgradeLevel);

    Skins::PlayerSkinsUpgradesController& _playerSkinsUpgradesController;
    Dravik::Tutorials::TutorialStepSystem& _tutorialStepSystem;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::App::Tutorials
