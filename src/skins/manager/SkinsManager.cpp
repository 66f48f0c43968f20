#include "skins/manager/SkinsManager.h"

#include <string>

#include "app/types/PlayerTypeExtensions.h"
#include "battle/levels/ILevelController.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "skins/debug/PlayersSkinsDebugDataProvider.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::Skins {

using app::PlayerType;
using Quenby::SkinSystem::SkinType;

SkinsManager::SkinsManager(Quenby::SkinSystem::SkinSystem& skinSystem,
                           PlayerSkinsUpgradesController& upgrades, platform::di::Container* container,
                           PlayersSkinsDebugDataProvider* debug)
    : _skinSystem(skinSystem), _upgrades(upgrades), _container(container), _debug(debug) {
    const PlayerSkinsModel defaults = DefaultSkins();
    for (PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        _skins[owner] = defaults;
    }
}

void SkinsManager::Initialize() {
    _selectedSubscription = _skinSystem.SkinSelected.Subscribe([this](Quenby::SkinSystem::Skin& skin) {
        if (skin.GetSkinType() != SkinType::Color) {
            SelectPlayerSkins();
        }
    });
    _upgradedSubscription =
        _upgrades.Upgraded.Subscribe([this](const BrevokSkin&, int) { SelectPlayerSkins(); });
    if (_container != nullptr) {
        _levelController = _container->TryResolve<Gameplays::ILevelController>();
    }
    if (_levelController != nullptr) {
        _levelLoadedSubscription = _levelController->LevelLoaded.Subscribe(
            [this](Gameplays::LevelInfo& level) { OnLevelLoaded(level); });
    }
    SelectPlayerSkins();
    _isInitialized = true;
}

void SkinsManager::OnLevelLoaded(Gameplays::LevelInfo&) {
    // The campaign's neutral buildings wear the default skins.
    Store(PlayerType::Neutral, DefaultSkins());
    SkinsChanged.Invoke(PlayerType::Neutral);
}

void SkinsManager::Dispose() {
    _skinSystem.SkinSelected.Unsubscribe(_selectedSubscription);
    _upgrades.Upgraded.Unsubscribe(_upgradedSubscription);
    if (_levelController != nullptr) {
        _levelController->LevelLoaded.Unsubscribe(_levelLoadedSubscription);
    }
}

const PlayerSkinsModel& SkinsManager::GetSkinsDataByPlayer(PlayerType owner) {
    if (auto it = _skins.find(owner); it != _skins.end()) {
        return it->second;
    }
    platform::Log::Warning(
        "SkinsManager", "GetSkinsDataByPlayer",
        "No skins for owner " +
            std::string(app::PlayerTypeExtensions::ALL_PLAYERS_NAMES[static_cast<std::size_t>(owner)]) +
            ", return default skins");
    return _skins[owner] = DefaultSkins();
}

const Gameplays::PlayerColorSkinModel& SkinsManager::GetColorDataByPlayer(PlayerType owner) {
    if (auto it = _colors.find(owner); it != _colors.end()) {
        return it->second;
    }
    platform::Log::Warning(
        "SkinsManager", "GetColorDataByPlayer",
        "No color skin for owner " +
            std::string(app::PlayerTypeExtensions::ALL_PLAYERS_NAMES[static_cast<std::size_t>(owner)]) +
            ", return default color skin");
    return _colors[owner] = Gameplays::PlayerColorSkinModel{};
}

void SkinsManager::SelectSkinsForBots(const std::vector<PlayerType>& bots) {
    for (auto it = _skins.begin(); it != _skins.end();) {
        it = it->first >= PlayerType::Second ? _skins.erase(it) : std::next(it);
    }
    // Default skins until the bots' level skins provider is bound.
    for (PlayerType bot : bots) {
        Store(bot, DefaultSkins());
        SkinsChanged.Invoke(bot);
    }
}

PlayerSkinsModel SkinsManager::DefaultSkins() const {
    return {dynamic_cast<const BuildingSkin*>(_skinSystem.GetDefaultSkin(SkinType::Building)), 0,
            dynamic_cast<const FighterSkin*>(_skinSystem.GetDefaultSkin(SkinType::Fighter)),   0,
            dynamic_cast<const LeaderSkin*>(_skinSystem.GetDefaultSkin(SkinType::Leader)),     0};
}

void SkinsManager::SelectPlayerSkins() {
    PlayerSkinsModel model;
    model.BuildingSkin = dynamic_cast<const BuildingSkin*>(_skinSystem.GetCurrent(SkinType::Building));
    model.FighterSkin = dynamic_cast<const FighterSkin*>(_skinSystem.GetCurrent(SkinType::Fighter));
    model.LeaderSkin = dynamic_cast<const LeaderSkin*>(_skinSystem.GetCurrent(SkinType::Leader));
    model.BuildingSkinLevel = model.BuildingSkin != nullptr ? _upgrades.GetLevel(*model.BuildingSkin) : 0;
    model.FighterSkinLevel = model.FighterSkin != nullptr ? _upgrades.GetLevel(*model.FighterSkin) : 0;
    model.LeaderSkinLevel = model.LeaderSkin != nullptr ? _upgrades.GetLevel(*model.LeaderSkin) : 0;
    Store(PlayerType::Player, model);
    SkinsChanged.Invoke(PlayerType::Player);
}

void SkinsManager::Store(PlayerType owner, const PlayerSkinsModel& model) {
    PlayerSkinsModel replacement;
    if (_debug != nullptr && _debug->TryCreateDebugSkinsData(owner, model, replacement)) {
        _skins[owner] = replacement;
        return;
    }
    _skins[owner] = model;
}

}  // namespace brevok::Skins
