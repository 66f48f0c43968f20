/*
 * Reads the tutorial's config and decides whether the perk tutorial may start now.
 * InternalInitialize fetches the currency that ShouldStart later reads, so until it has run,
 * ShouldStart answers false.
 */
#include "core_upgrades/perks/tutorials/ClaimPerkTutorialStarter.h"

#include "app/types/UpgradeTypeExtensions.h"
#include "battle/progress/GameplayDataController.h"
#include "core_upgrades/perks/model/PerkActiveStateDetector.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "menu/tutorials/TutorialStarterConfigReader.h"
#include "skins/upgrades/UpgradesController.h"

namespace brevok::App::Tutorials {

ClaimPerkTutorialStarterConfig ClaimPerkTutorialStarterConfig::Load(const nlohmann::json& record,
                                                                    std::string_view source) {
    ClaimPerkTutorialStarterConfig config;
    platform::JsonRecordReader reader(record, std::string(source), "ClaimPerkTutorialStarterConfig");
    Dravik::Tutorials::ReadStarterConfig(reader, config);
    return config;
}

void ClaimPerkTutorialStarter::InternalInitialize() {
    BaseTutorialStarter::InternalInitialize();
    _softCurrency = _currencyManager.GetCurrency(CurrenciesKeys::SOFT);
}

bool ClaimPerkTutorialStarter::ShouldStart() const {
    // The null test must stay ahead of the Amount call below. A level equal to the unlock level
    // passes: with unlock level 4, level 3 is refused and level 4 goes on.
    if (!IsEnabled() || !_perkNewcomersDetector.ShouldShowPerks() || _softCurrency == nullptr ||
        _gameplayDataController.AbsoluteLevelNum() < _uiRemoteConfigs.ui_unlock_menu_perks_from_level()) {
        return false;
    }
    const double soft = _softCurrency->Amount();
    for (app::EUpgradeType type : app::UpgradeTypeExtensions::UPGRADABLE_UPGRADES) {
        // Each price is held against the whole balance, not against their sum: 100 covers prices
        // of 80, 90 and 100. One type above level 1 is enough to refuse.
        if (_upgradesController.GetPlayerUpgradeLevel(type) > 1 || soft < _upgradesController.GetUpgradeCost(type)) {
            return false;
        }
    }
    return true;
}

}  // namespace brevok::App::Tutorials
