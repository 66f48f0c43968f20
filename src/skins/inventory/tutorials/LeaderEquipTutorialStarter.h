// Offers equipping a better leader from the menu queue: the target leader skin exists (looked up
// without throwing), is unlocked, not current and can be upgraded (with soft currency too), the
// inventory is open at the player's level and the player still leads with a default leader.
// Config record: the common starter fields and "target_leader_skin_id". Main thread only.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "menu/tutorials/BaseTutorialStarter.h"
#include "platform/di/Inject.h"

namespace Quenby::SkinSystem {
class SkinSystem;
}
namespace brevok::Inventory {
class SkinDataProvider;
}
namespace brevok::Gameplays {
class GameplayDataController;
}
namespace brevok::Menu {
class UIRemoteConfigs;
}

namespace brevok::App::Tutorials {

struct LeaderEquipTutorialStarterConfig : Dravik::Tutorials::BaseTutorialStarterConfig {
    std::string _targetLeaderSkinId;
    [[nodiscard]] const std::string& TargetLeaderSkinId() const { return _targetLeaderSkinId; }

    static LeaderEquipTutorialStarterConfig Load(const nlohmann::json& record, std::string_view source);
};

class LeaderEquipTutorialStarter final
    : public Dravik::Tutorials::BaseTutorialStarter<LeaderEquipTutorialStarterConfig>,
      public Dravik::Tutorials::IUIMenuTutorialStarter {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Tutorials::IUIMenuTutorialStarter>;
    using Inject = platform::di::Inject<const LeaderEquipTutorialStarterConfig&, Dravik::Tutorials::TutorialSystem&,
                                        Quenby::SkinSystem::SkinSystem&, Inventory::SkinDataProvider&,
                                        Gameplays::GameplayDataController&, Menu::UIRemoteConfigs&>;
    LeaderEquipTutorialStarter(const LeaderEquipTutorialStarterConfig& config,
                               Dravik::Tutorials::TutorialSystem& tutorialSystem, Quenby::SkinSystem::SkinSystem& skins,
                               Inventory::SkinDataProvider& skinData, Gameplays::GameplayDataController& gameplayData,
                               Menu::UIRemoteConfigs& remoteConfigs)
        : BaseTutorialStarter(config, tutorialSystem),
          _skinSystem(skins),
          _skinDataProvider(skinData),
          _gameplayDataController(gameplayData),
          _uiRemoteConfigs(remoteConfigs) {}

    [[nodiscard]] const std::string& StarterId() const override { return BaseTutorialStarter::StarterId(); }
    [[nodiscard]] bool CanBeStarted(std::string_view placement) const override {
        return BaseTutorialStarter::CanBeStarted(placement);
    }
    bool TryStart(std::string_view placement, std::function<void(bool)> completed) override {
        return BaseTutorialStarter::TryStart(placement, std::move(completed));
    }

protected:
    [[nodiscard]] bool ShouldStart() const override;

private:
    Quenby::SkinSystem::SkinSystem& _skinSystem;
    Inventory::SkinDataProvider& _skinDataProvider;
    Gameplays::GameplayDataController& _gameplayDataController;
    Menu::UIRemoteConfigs& _uiRemoteConfigs;
};

}  // namespace brevok::App::Tutorials
