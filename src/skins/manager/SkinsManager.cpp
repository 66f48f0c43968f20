/*
 * Keeps one map of skins models and one of colours by owner, and refreshes them when a skin is
 * selected or upgraded, the compensation lifts levels, a level loads or a battle's bots are set
 * up. The refreshed models pass through Store, where the debug override may replace them, before
 * they are announced. Bots get a colour only if they have a model, so the neutral and bot
 * refreshes end in SelectColorSkins. Initialize makes the subscriptions and Dispose ends them.
 */
#include "skins/manager/SkinsManager.h"

#include <string>

#include "app/types/PlayerTypeExtensions.h"
#include "battle/levels/ILevelController.h"
#include "battle/progress/ILevelProvider.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "skins/debug/PlayersSkinsDebugDataProvider.h"
#include "skins/level_skins/LevelSkinsDataProvider.h"
#include "skins/level_skins/SkinsConfig.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/PlayerSkinsUpgradesCompensationService.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::Skins {

using app::PlayerType;
using Quenby::SkinSystem::SkinType;

namespace {

// The enum value is the index, so the names table must keep the enum's order.
std::string OwnerName(PlayerType owner) {
    return std::string(app::PlayerTypeExtensions::ALL_PLAYERS_NAMES[static_cast<std::size_t>(owner)]);
}

}  // namespace

SkinsManager::SkinsManager(Quenby::SkinSystem::SkinSystem& skinSystem,
                           PlayerSkinsUpgradesController& upgrades,
                           PlayerSkinsUpgradesCompensationService& compensation,
                           LevelSkinsDataProvider& levelSkins, SkinsConfig& config,
                           Gameplays::ILevelProvider& levels, platform::di::Container* container,
                           PlayersSkinsDebugDataProvider* debug)
    : _skinSystem(skinSystem),
      _upgrades(upgrades),
      _compensation(compensation),
      _levelSkinsDataProvider(levelSkins),
      _skinsConfig(config),
      _levels(levels),
      _container(container),
      _debug(debug) {
    // The defaults are looked up once and copied to the whole owner list, so getters called before
    // Initialize find an entry and do not warn.
    const PlayerSkinsModel defaults = DefaultSkins();
    const Gameplays::PlayerColorSkinModel color = DefaultColor();
    for (PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        _skins[owner] = defaults;
        _colors[owner] = color;
    }
}

void SkinsManager::Initialize() {
    // The handlers capture this, so Dispose must run while the manager still exists. A colour
    // selection rebuilds the colour map alone; other skin types re-read the player's model.
    _selectedSubscription = _skinSystem.SkinSelected.Subscribe([this](Quenby::SkinSystem::Skin& skin) {
        if (skin.GetSkinType() == SkinType::Color) {
            SelectColorSkins();
        } else {
            SelectPlayerSkins();
        }
    });
    _upgradedSubscription =
        _upgrades.Upgraded.Subscribe([this](const BrevokSkin&, int) { SelectPlayerSkins(); });
    _liftedSubscription = _compensation.Lifted.Subscribe([this] { SelectPlayerSkins(); });
    if (_container != nullptr) {
        _levelController = _container->TryResolve<Gameplays::ILevelController>();
    }
    // Without a container or a level controller there is no level subscription, and the neutral
    // side keeps the default skins from the constructor.
    if (_levelController != nullptr) {
        _levelLoadedSubscription = _levelController->LevelLoaded.Subscribe(
            [this](Gameplays::LevelInfo& level) { OnLevelLoaded(level); });
    }
    // The flag is set last, so IsInitialized is still false while this first model is stored and
    // announced. Colours are not read here and stay at the default until SelectColorSkins first
    // runs.
    SelectPlayerSkins();
    _isInitialized = true;
}

void SkinsManager::Dispose() {
    _skinSystem.SkinSelected.Unsubscribe(_selectedSubscription);
    _upgrades.Upgraded.Unsubscribe(_upgradedSubscription);
    _compensation.Lifted.Unsubscribe(_liftedSubscription);
    if (_levelController != nullptr) {
        _levelController->LevelLoaded.Unsubscribe(_levelLoadedSubscription);
    }
}

void SkinsManager::OnLevelLoaded(Gameplays::LevelInfo&) {
    // The provider writes straight into the map, so the entry is read back and passed through
    // Store to let the debug override replace it.
    _levelSkinsDataProvider.FillNeutralSkins(_skins);
    if (auto it = _skins.find(PlayerType::Neutral); it != _skins.end()) {
        Store(PlayerType::Neutral, it->second);
    }
    SkinsChanged.Invoke(PlayerType::Neutral);
    SelectColorSkins();
}

// The returned reference points into the map. Adding other owners leaves it valid, but a bot's
// reference ends when SelectSkinsForBots erases its entry.
const PlayerSkinsModel& SkinsManager::GetSkinsDataByPlayer(PlayerType owner) {
    if (auto it = _skins.find(owner); it != _skins.end()) {
        return it->second;
    }
    platform::Log::Warning("SkinsManager", "GetSkinsDataByPlayer",
                           "No skins for owner " + OwnerName(owner) + ", return default skins");
    // The assignment yields the stored element, so the reference outlives the call and the next
    // request finds the entry without a new warning.
    return _skins[owner] = DefaultSkins();
}

// The reference lasts until SelectColorSkins clears the colour map, so it has to be fetched again
// after that.
const Gameplays::PlayerColorSkinModel& SkinsManager::GetColorDataByPlayer(PlayerType owner) {
    if (auto it = _colors.find(owner); it != _colors.end()) {
        return it->second;
    }
    platform::Log::Warning("SkinsManager", "GetColorDataByPlayer",
                           "No color skin for owner " + OwnerName(owner) + ", return default color skin");
    return _colors[owner] = DefaultColor();
}

Gameplays::ColorPalette SkinsManager::GetColorBySkin(const ColorSkin& color) const {
    return _skinsConfig.GetPaletteByStyleAndSkin(CurrentStyle(), &color);
}

// Reads the current selection and not the stored colours, so it does not depend on
// SelectColorSkins having run.
Gameplays::ColorPalette SkinsManager::GetPlayerColor() const {
    return _skinsConfig.GetPaletteByStyleAndSkin(
        CurrentStyle(), dynamic_cast<const ColorSkin*>(_skinSystem.GetCurrent(SkinType::Color)));
}

void SkinsManager::SelectSkinsForBots(const std::vector<PlayerType>& bots) {
    // Relies on the enum placing the bots from Second upward. If the last battle had two bots and
    // this one has one, the dropped bot's model goes here, and with it its colour below. The loop
    // continues from the iterator erase returns, since the erased one can no longer be advanced.
    for (auto it = _skins.begin(); it != _skins.end();) {
        it = it->first >= PlayerType::Second ? _skins.erase(it) : std::next(it);
    }
    _levelSkinsDataProvider.FillBotsSkins(_skins, bots, _levels.AbsoluteLevelNum());
    // A bot that the level skins left out has nothing to store but is still announced; a listener
    // asking for its model then gets the defaults.
    for (PlayerType bot : bots) {
        if (auto it = _skins.find(bot); it != _skins.end()) {
            Store(bot, it->second);
        }
        SkinsChanged.Invoke(bot);
    }
    SelectColorSkins();
}

void SkinsManager::SelectColorSkins() {
    const StyleSkin* style = CurrentStyle();
    // The whole map is rebuilt, so a bot without a model does not keep a colour from an earlier
    // battle.
    _colors.clear();
    _colors[PlayerType::Player] = _skinsConfig.CreateColorModel(
        dynamic_cast<const ColorSkin*>(_skinSystem.GetCurrent(SkinType::Color)), style);
    std::vector<PlayerType> bots;
    for (PlayerType bot : app::PlayerTypeExtensions::BOTS) {
        if (_skins.contains(bot)) {
            bots.push_back(bot);
        }
    }
    _levelSkinsDataProvider.FillColorSkins(_colors, bots, style, _levels.AbsoluteLevelNum());
    std::string selected = "Player=" + _colors[PlayerType::Player].ColorSkin;
    // The owners are copied first because a ColorSkinChanged handler may call GetColorDataByPlayer
    // or SelectColorSkins, which would change the map while it is being walked.
    std::vector<PlayerType> others;
    for (const auto& [owner, color] : _colors) {
        if (owner != PlayerType::Player) {
            others.push_back(owner);
            selected += ", " + OwnerName(owner) + "=" + color.ColorSkin;
        }
    }
    platform::Log::Info("SkinsManager", "SelectColorSkins", "colours: " + selected);
    ColorSkinChanged.Invoke(PlayerType::Player);
    for (PlayerType owner : others) {
        ColorSkinChanged.Invoke(owner);
    }
}

PlayerSkinsModel SkinsManager::DefaultSkins() const {
    return {dynamic_cast<const BuildingSkin*>(_skinSystem.GetDefaultSkin(SkinType::Building)), 0,
            dynamic_cast<const FighterSkin*>(_skinSystem.GetDefaultSkin(SkinType::Fighter)),   0,
            dynamic_cast<const LeaderSkin*>(_skinSystem.GetDefaultSkin(SkinType::Leader)),     0};
}

Gameplays::PlayerColorSkinModel SkinsManager::DefaultColor() const {
    // The palette depends on the style, so the default colour is worked out on each call.
    return _skinsConfig.CreateColorModel(
        dynamic_cast<const ColorSkin*>(_skinSystem.GetDefaultSkin(SkinType::Color)), CurrentStyle());
}

const StyleSkin* SkinsManager::CurrentStyle() const {
    return dynamic_cast<const StyleSkin*>(_skinSystem.GetCurrent(SkinType::Style));
}

void SkinsManager::SelectPlayerSkins() {
    PlayerSkinsModel model;
    model.BuildingSkin = dynamic_cast<const BuildingSkin*>(_skinSystem.GetCurrent(SkinType::Building));
    model.FighterSkin = dynamic_cast<const FighterSkin*>(_skinSystem.GetCurrent(SkinType::Fighter));
    model.LeaderSkin = dynamic_cast<const LeaderSkin*>(_skinSystem.GetCurrent(SkinType::Leader));
    // GetLevel is called on a skin, not a pointer, so a null from a missing selection or a failed
    // cast gets level 0 without a call.
    model.BuildingSkinLevel = model.BuildingSkin != nullptr ? _upgrades.GetLevel(*model.BuildingSkin) : 0;
    model.FighterSkinLevel = model.FighterSkin != nullptr ? _upgrades.GetLevel(*model.FighterSkin) : 0;
    model.LeaderSkinLevel = model.LeaderSkin != nullptr ? _upgrades.GetLevel(*model.LeaderSkin) : 0;
    Store(PlayerType::Player, model);
    SkinsChanged.Invoke(PlayerType::Player);
}

// The model may be a reference to this owner's own map entry, as in OnLevelLoaded. The override
// therefore writes to a separate local, which keeps its input intact while it is read; with no
// override the entry is simply assigned to itself.
void SkinsManager::Store(PlayerType owner, const PlayerSkinsModel& model) {
    PlayerSkinsModel replacement;
    if (_debug != nullptr && _debug->TryCreateDebugSkinsData(owner, model, replacement)) {
        _skins[owner] = replacement;
        return;
    }
    _skins[owner] = model;
}

}  // namespace brevok::Skins
