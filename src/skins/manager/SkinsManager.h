// Which building, fighter and leader skins every side of a battle uses, with their levels. The
// player's come from the skin system's selection and the player's skin levels, re-read on every
// selection and skin upgrade; bots get the default skins until the bots' level skins are bound.
// The neutral side gets the default skins at every level load. Asking for a side without a model
// stores and returns the default one. Main thread.
#pragma once

#include <map>

#include "app/types/PlayerType.h"
#include "battle/stats/ISkinsManager.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "skins/skin_system/BrevokSkin.h"

namespace Quenby::SkinSystem {
class SkinSystem;
}

namespace platform::di {
class Container;
}

namespace brevok::Gameplays {
class ILevelController;
class LevelInfo;
}  // namespace brevok::Gameplays

namespace brevok::Skins {

class PlayerSkinsUpgradesController;
class PlayersSkinsDebugDataProvider;

struct PlayerSkinsModel {
    const brevok::Skins::BuildingSkin* BuildingSkin = nullptr;
    int BuildingSkinLevel = 0;
    const brevok::Skins::FighterSkin* FighterSkin = nullptr;
    int FighterSkinLevel = 0;
    const brevok::Skins::LeaderSkin* LeaderSkin = nullptr;
    int LeaderSkinLevel = 0;
};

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
                                        platform::di::Container*, PlayersSkinsDebugDataProvider*>;
    SkinsManager(Quenby::SkinSystem::SkinSystem& skinSystem, PlayerSkinsUpgradesController& upgrades,
                 platform::di::Container* container = nullptr,
                 PlayersSkinsDebugDataProvider* debug = nullptr);
    SkinsManager(const SkinsManager&) = delete;
    SkinsManager& operator=(const SkinsManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsInitialized() const override { return _isInitialized; }
    [[nodiscard]] bool ContainsSkinsForPlayer(app::PlayerType owner) const { return _skins.contains(owner); }
    [[nodiscard]] const PlayerSkinsModel& GetSkinsDataByPlayer(app::PlayerType owner) override;
    [[nodiscard]] const Gameplays::PlayerColorSkinModel& GetColorDataByPlayer(app::PlayerType owner) override;
    // The bots of a battle: the other bots' models go, the given ones get theirs.
    void SelectSkinsForBots(const std::vector<app::PlayerType>& bots);

    // The player's model from the current selection and skin levels (the developer override last).
    void SelectPlayerSkins();

private:
    [[nodiscard]] PlayerSkinsModel DefaultSkins() const;
    // Stores the model, or the developer's replacement of it.
    void Store(app::PlayerType owner, const PlayerSkinsModel& model);
    void OnLevelLoaded(Gameplays::LevelInfo& level);

    Quenby::SkinSystem::SkinSystem& _skinSystem;
    PlayerSkinsUpgradesController& _upgrades;
    platform::di::Container* _container = nullptr;
    PlayersSkinsDebugDataProvider* _debug = nullptr;
    Gameplays::ILevelController* _levelController = nullptr;
    platform::SubscriptionId _levelLoadedSubscription = 0;
    std::map<app::PlayerType, PlayerSkinsModel> _skins;
    std::map<app::PlayerType, Gameplays::PlayerColorSkinModel> _colors;
    bool _isInitialized = false;
    platform::SubscriptionId _selectedSubscription = 0;
    platform::SubscriptionId _upgradedSubscription = 0;
};

}  // namespace brevok::Skins
