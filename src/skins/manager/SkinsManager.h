// Which skins and which colour every owner of a battle uses. The player's skins come from the skin
// system's selection and the player's skin levels, re-read on every selection, skin upgrade and
// compensation that lifted the levels;
// the neutral buildings' skins and every owner's colour are filled at each level load, the bots'
// skins when the bots of a battle are set up, all through the level skins of the current game
// mode at the campaign's absolute level number. A bot left out of the set-up has no model and
// gets the default skins (with a warning) when asked. Every change is announced. Main thread.
#pragma once

#include <map>
#include <vector>

#include "app/types/PlayerType.h"
#include "battle/stats/ISkinsManager.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "skins/manager/PlayerSkinsModel.h"

namespace Quenby::SkinSystem {
class SkinSystem;
}

namespace platform::di {
class Container;
}

namespace brevok::Gameplays {
class ILevelController;
class ILevelProvider;
class LevelInfo;
}  // namespace brevok::Gameplays

namespace brevok::Skins {

class LevelSkinsDataProvider;
class PlayerSkinsUpgradesCompensationService;
class PlayerSkinsUpgradesController;
class PlayersSkinsDebugDataProvider;
class SkinsConfig;

// The sides' skins as role stats read them.
class ISkinsDataSource {
public:
    virtual ~ISkinsDataSource() = default;
    [[nodiscard]] virtual const PlayerSkinsModel& GetSkinsDataByPlayer(app::PlayerType owner) = 0;
};

class SkinsManager final : public Gameplays::ISkinsManager,
                           public ISkinsDataSource,
                           public platform::di::IInitializable,
                           public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<Gameplays::ISkinsManager, ISkinsDataSource>;
    // The level controller is looked up at initialisation: its levels' stats read the skins.
    using Inject = platform::di::Inject<Quenby::SkinSystem::SkinSystem&, PlayerSkinsUpgradesController&,
                                        PlayerSkinsUpgradesCompensationService&, LevelSkinsDataProvider&,
                                        SkinsConfig&, Gameplays::ILevelProvider&, platform::di::Container*,
                                        PlayersSkinsDebugDataProvider*>;
    // Every owner starts with the default skins (levels 0) and the default colour.
    SkinsManager(Quenby::SkinSystem::SkinSystem& skinSystem, PlayerSkinsUpgradesController& upgrades,
                 PlayerSkinsUpgradesCompensationService& compensation, LevelSkinsDataProvider& levelSkins,
                 SkinsConfig& config, Gameplays::ILevelProvider& levels,
                 platform::di::Container* container = nullptr,
                 PlayersSkinsDebugDataProvider* debug = nullptr);
    SkinsManager(const SkinsManager&) = delete;
    SkinsManager& operator=(const SkinsManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsInitialized() const override { return _isInitialized; }
    [[nodiscard]] bool ContainsSkinsForPlayer(app::PlayerType owner) const { return _skins.contains(owner); }
    // The stored model; an owner without one gets the default skins (levels 0), stored, with a warning.
    [[nodiscard]] const PlayerSkinsModel& GetSkinsDataByPlayer(app::PlayerType owner) override;
    // The stored colour; an owner without one gets the default colour, stored, with a warning.
    [[nodiscard]] const Gameplays::PlayerColorSkinModel& GetColorDataByPlayer(app::PlayerType owner) override;
    // The palette of the colour skin under the current style skin.
    [[nodiscard]] Gameplays::ColorPalette GetColorBySkin(const ColorSkin& color) const;
    // The palette of the current colour skin under the current style skin.
    [[nodiscard]] Gameplays::ColorPalette GetPlayerColor() const;

    // The bots of a battle: the other bots' models go, the given ones are filled by the current
    // mode's level skins (the developer override last), then every colour is selected again.
    void SelectSkinsForBots(const std::vector<app::PlayerType>& bots);
    // The player's model from the current selection and skin levels (the developer override last).
    void SelectPlayerSkins();
    // The player's colour, then the neutral side's and the bots' (those with a skins model).
    void SelectColorSkins();

    // An owner's colour was selected again.
    platform::Event<app::PlayerType> ColorSkinChanged;

private:
    [[nodiscard]] PlayerSkinsModel DefaultSkins() const;
    [[nodiscard]] Gameplays::PlayerColorSkinModel DefaultColor() const;
    [[nodiscard]] const StyleSkin* CurrentStyle() const;
    // Stores the model, or the developer's replacement of it.
    void Store(app::PlayerType owner, const PlayerSkinsModel& model);
    void OnLevelLoaded(Gameplays::LevelInfo& level);

    Quenby::SkinSystem::SkinSystem& _skinSystem;
    PlayerSkinsUpgradesController& _upgrades;
    PlayerSkinsUpgradesCompensationService& _compensation;
    LevelSkinsDataProvider& _levelSkinsDataProvider;
    SkinsConfig& _skinsConfig;
    Gameplays::ILevelProvider& _levels;
    platform::di::Container* _container = nullptr;
    PlayersSkinsDebugDataProvider* _debug = nullptr;
    Gameplays::ILevelController* _levelController = nullptr;
    platform::SubscriptionId _levelLoadedSubscription = 0;
    PlayerSkinsDictionary _skins;
    PlayerColorSkinsDictionary _colors;
    bool _isInitialized = false;
    platform::SubscriptionId _selectedSubscription = 0;
    platform::SubscriptionId _upgradedSubscription = 0;
    platform::SubscriptionId _liftedSubscription = 0;
};

}  // namespace brevok::Skins
