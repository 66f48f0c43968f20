// Offers opening the held onboarding booster from the menu queue: the store is open at the
// player's level, the target leader skin is still locked and a booster of the configured id is
// held. An unknown target skin is logged and the tutorial does not start. Config record: the
// common starter fields, "booster_id", "store_step_id" and "target_leader_skin_id". Main thread only.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "menu/tutorials/BaseTutorialStarter.h"
#include "platform/di/Inject.h"

namespace Quenby::SkinSystem {
class SkinSystem;
}
namespace brevok::Skins {
class SkinLockStateService;
}
namespace brevok::Boosters {
class BoosterInventoryService;
}
namespace brevok::Gameplays {
class GameplayDataController;
}
namespace brevok::Menu {
class UIRemoteConfigs;
}

namespace brevok::App::Tutorials {

// Shared by two readers: the starter uses the booster and skin ids in ShouldStart, the flow
// handler uses the tutorial and store step ids. The three ids below are empty until Load fills
// them.
struct OnboardingBoosterTutorialStarterConfig : Dravik::Tutorials::BaseTutorialStarterConfig {
    // The id whose held amount must be above 0 for the tutorial to start.
    std::string _boosterId;
    // Compared exactly with the id of each started step; a mismatch means the store never scrolls
    // to the boosters group.
    std::string _storeStepId;
    // Must name a BrevokSkin that is still locked, or ShouldStart refuses.
    std::string _targetLeaderSkinId;
    [[nodiscard]] const std::string& BoosterId() const { return _boosterId; }
    [[nodiscard]] const std::string& StoreStepId() const { return _storeStepId; }
    [[nodiscard]] const std::string& TargetLeaderSkinId() const { return _targetLeaderSkinId; }

    // Returns a new config by value; the source name is passed to the JSON reader along with the
    // record.
    static OnboardingBoosterTutorialStarterConfig Load(const nlohmann::json& record, std::string_view source);
};

// Joins the starter base, which holds the config, to the menu's starter interface. The class
// itself adds only the start condition; the id, the placement check and the start are forwarded to
// the base.
class OnboardingBoosterTutorialStarter final
    : public Dravik::Tutorials::BaseTutorialStarter<OnboardingBoosterTutorialStarterConfig>,
      public Dravik::Tutorials::IUIMenuTutorialStarter {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Tutorials::IUIMenuTutorialStarter>;
    using Inject = platform::di::Inject<const OnboardingBoosterTutorialStarterConfig&,
                                        Dravik::Tutorials::TutorialSystem&, Boosters::BoosterInventoryService&,
                                        Gameplays::GameplayDataController&, Skins::SkinLockStateService&,
                                        Quenby::SkinSystem::SkinSystem&, Menu::UIRemoteConfigs&>;
    // The config and the tutorial system go to the base. The five services are kept as references,
    // so they must outlive the starter. The parameters follow the order of the Inject list above,
    // and a change to one needs the same change in the other.
    OnboardingBoosterTutorialStarter(const OnboardingBoosterTutorialStarterConfig& config,
                                     Dravik::Tutorials::TutorialSystem& tutorialSystem,
                                     Boosters::BoosterInventoryService& boosters,
                                     Gameplays::GameplayDataController& gameplayData,
                                     Skins::SkinLockStateService& lockState, Quenby::SkinSystem::SkinSystem& skins,
                                     Menu::UIRemoteConfigs& remoteConfigs)
        : BaseTutorialStarter(config, tutorialSystem),
          _boosterInventoryService(boosters),
          _gameplayDataController(gameplayData),
          _skinLockStateService(lockState),
          _skinSystem(skins),
          _uiRemoteConfigs(remoteConfigs) {}

    // This forward and the two below name the base explicitly; an unqualified call would pick the
    // override itself and recurse without end.
    [[nodiscard]] const std::string& StarterId() const override { return BaseTutorialStarter::StarterId(); }
    [[nodiscard]] bool CanBeStarted(std::string_view placement) const override {
        return BaseTutorialStarter::CanBeStarted(placement);
    }
    // The callback is moved on to the base, so it must not be used here after the call.
    bool TryStart(std::string_view placement, std::function<void(bool)> completed) override {
        return BaseTutorialStarter::TryStart(placement, std::move(completed));
    }

protected:
    // Asks the services afresh at each call and stores no result, so a booster spent or a skin
    // unlocked since the last check counts at once.
    [[nodiscard]] bool ShouldStart() const override;

private:
    Boosters::BoosterInventoryService& _boosterInventoryService;
    Gameplays::GameplayDataController& _gameplayDataController;
    Skins::SkinLockStateService& _skinLockStateService;
    Quenby::SkinSystem::SkinSystem& _skinSystem;
    // Supplies the level from which the menu store is open, the first condition ShouldStart
    // checks.
    Menu::UIRemoteConfigs& _uiRemoteConfigs;
};

}  // namespace brevok::App::Tutorials
