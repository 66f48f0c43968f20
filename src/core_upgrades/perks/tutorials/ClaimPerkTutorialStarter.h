// Offers the first perk from the menu queue: perks are shown to this player and open at the
// player's level, each of Start, Spawn and Limit is still at level 1 or below, and the "Soft"
// currency pays every one of their next upgrades. Config record: the common starter fields.
// Main thread only.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "menu/tutorials/BaseTutorialStarter.h"
#include "platform/di/Inject.h"

namespace Quenby::Currencies {
class Currency;
class CurrencyManager;
}  // namespace Quenby::Currencies
namespace brevok::Skins::Upgrades {
class UpgradesController;
}
namespace brevok::Gameplays {
class GameplayDataController;
}
namespace brevok::Menu {
class UIRemoteConfigs;
}
namespace brevok::CoreUpgrades::Perks {
class PerkActiveStateDetector;
}

namespace brevok::App::Tutorials {

struct ClaimPerkTutorialStarterConfig : Dravik::Tutorials::BaseTutorialStarterConfig {
    static ClaimPerkTutorialStarterConfig Load(const nlohmann::json& record, std::string_view source);
};

class ClaimPerkTutorialStarter final : public Dravik::Tutorials::BaseTutorialStarter<ClaimPerkTutorialStarterConfig>,
                                       public Dravik::Tutorials::IUIMenuTutorialStarter {
public:
    struct CurrenciesKeys {
        static constexpr std::string_view SOFT = "Soft";
    };

    using Interfaces = platform::di::Interfaces<Dravik::Tutorials::IUIMenuTutorialStarter>;
    using Inject = platform::di::Inject<const ClaimPerkTutorialStarterConfig&, Dravik::Tutorials::TutorialSystem&,
                                        Menu::UIRemoteConfigs&, Gameplays::GameplayDataController&,
                                        Skins::Upgrades::UpgradesController&, Quenby::Currencies::CurrencyManager&,
                                        CoreUpgrades::Perks::PerkActiveStateDetector&>;
    ClaimPerkTutorialStarter(const ClaimPerkTutorialStarterConfig& config,
                             Dravik::Tutorials::TutorialSystem& tutorialSystem, Menu::UIRemoteConfigs& remoteConfigs,
                             Gameplays::GameplayDataController& gameplayData,
                             Skins::Upgrades::UpgradesController& upgrades,
                             Quenby::Currencies::CurrencyManager& currencies,
                             CoreUpgrades::Perks::PerkActiveStateDetector& perksDetector)
        : BaseTutorialStarter(config, tutorialSystem),
          _uiRemoteConfigs(remoteConfigs),
          _gameplayDataController(gameplayData),
          _upgradesController(upgrades),
          _currencyManager(currencies),
          _perkNewcomersDetector(perksDetector) {}

    [[nodiscard]] const std::string& StarterId() const override { return BaseTutorialStarter::StarterId(); }
    [[nodiscard]] bool CanBeStarted(std::string_view placement) const override {
        return BaseTutorialStarter::CanBeStarted(placement);
    }
    bool TryStart(std::string_view placement, std::function<void(bool)> completed) override {
        return BaseTutorialStarter::TryStart(placement, std::move(completed));
    }

protected:
    // Looks the "Soft" currency up after the base subscription.
    void InternalInitialize() override;
    [[nodiscard]] bool ShouldStart() const override;

private:
    Menu::UIRemoteConfigs& _uiRemoteConfigs;
    Gameplays::GameplayDataController& _gameplayDataController;
    Skins::Upgrades::UpgradesController& _upgradesController;
    Quenby::Currencies::CurrencyManager& _currencyManager;
    CoreUpgrades::Perks::PerkActiveStateDetector& _perkNewcomersDetector;
    Quenby::Currencies::Currency* _softCurrency = nullptr;
};

}  // namespace brevok::App::Tutorials
