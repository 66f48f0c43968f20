// Offers a core upgrade from the menu queue: core upgrades are on and open at the player's level,
// and the configured upgrade type is still at level 1 or below and can be bought with currency.
// Config record: the common starter fields and "upgrade_type" (a member name: "Start", "Spawn",
// "Limit", ...). Main thread only.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "app/types/EUpgradeType.h"
#include "menu/tutorials/BaseTutorialStarter.h"
#include "platform/di/Inject.h"

namespace brevok::CoreUpgrades {
// The class holds these three types by reference, so declaring them is enough here; code that
// calls into them has to include their headers.
class CoreUpgradesConfigWrapper;
}
namespace brevok::Skins::Upgrades {
class UpgradeItemDataProvider;
}
namespace brevok::Gameplays {
class GameplayDataController;
}

namespace brevok::App::Tutorials {

// Adds the upgrade type to the common starter fields; None stands until Load has parsed a known
// name.
struct CoreUpgradeTutorialStarterConfig : Dravik::Tutorials::BaseTutorialStarterConfig {
    app::EUpgradeType _upgradeType = app::EUpgradeType::None;
    [[nodiscard]] app::EUpgradeType UpgradeType() const { return _upgradeType; }

    // Fills the common fields first, then the type; source is passed to the reader along with the
    // record.
    static CoreUpgradeTutorialStarterConfig Load(const nlohmann::json& record, std::string_view source);
};

// The shared starter logic comes from one base and the menu queue's interface from the other; this
// class adds the start condition and joins the two.
class CoreUpgradeTutorialStarter final
    : public Dravik::Tutorials::BaseTutorialStarter<CoreUpgradeTutorialStarterConfig>,
      public Dravik::Tutorials::IUIMenuTutorialStarter {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Tutorials::IUIMenuTutorialStarter>;
    using Inject = platform::di::Inject<const CoreUpgradeTutorialStarterConfig&, Dravik::Tutorials::TutorialSystem&,
                                        CoreUpgrades::CoreUpgradesConfigWrapper&,
                                        Skins::Upgrades::UpgradeItemDataProvider&, Gameplays::GameplayDataController&>;
    // The three game objects are kept as references and not owned, so they must outlive the
    // starter.
    CoreUpgradeTutorialStarter(const CoreUpgradeTutorialStarterConfig& config,
                               Dravik::Tutorials::TutorialSystem& tutorialSystem,
                               CoreUpgrades::CoreUpgradesConfigWrapper& coreUpgrades,
                               Skins::Upgrades::UpgradeItemDataProvider& upgradeItems,
                               Gameplays::GameplayDataController& gameplayData)
        : BaseTutorialStarter(config, tutorialSystem),
          _coreUpgradesConfigWrapper(coreUpgrades),
          _upgradeItemDataProvider(upgradeItems),
          _gameplayDataController(gameplayData) {}

    // This and the next two overrides pass the call on to BaseTutorialStarter. In C++ a function
    // inherited from one base does not override a virtual of the same name in a sibling base, so
    // the join has to be written out. The qualified name matters too: without it each function
    // would call itself.
    [[nodiscard]] const std::string& StarterId() const override { return BaseTutorialStarter::StarterId(); }
    [[nodiscard]] bool CanBeStarted(std::string_view placement) const override {
        return BaseTutorialStarter::CanBeStarted(placement);
    }
    bool TryStart(std::string_view placement, std::function<void(bool)> completed) override {
        return BaseTutorialStarter::TryStart(placement, std::move(completed));
    }

protected:
    // Nothing is cached here: each call asks the config, the level and the upgrade data again.
    [[nodiscard]] bool ShouldStart() const override;

private:
    CoreUpgrades::CoreUpgradesConfigWrapper& _coreUpgradesConfigWrapper;
    Skins::Upgrades::UpgradeItemDataProvider& _upgradeItemDataProvider;
    Gameplays::GameplayDataController& _gameplayDataController;
};

}  // namespace brevok::App::Tutorials
