// Starts the leader-ability tutorial in a campaign battle whose player leader has an ability: at
// GameStarted it checks the common starter rules, then waits (a frame at a time) for the player's
// ability cooldown timer, waits the time it has left in scaled game time and starts the tutorial.
// GameStopped cancels the wait, so a tutorial never starts after its battle. The leader is the one
// the battle uses (the player's skins as the skills read them), so a forced leader counts.
// Main thread only.
#pragma once

#include <memory>

#include "abilities/leader/tutorials/AbilityUseTutorialStarterConfig.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace platform {
class CancellationTokenSource;
}  // namespace platform
namespace brevok::Gameplays {
class GameplayStateController;
class LevelController;
}  // namespace brevok::Gameplays
namespace brevok::Skills {
class ISkillsSkinsSource;
}
namespace brevok::Abilities {
class AbilityCooldownTimer;
}

namespace brevok::App::Tutorials {

class AbilityUseTutorialStarter final
    : public Dravik::Tutorials::BaseTutorialStarter<AbilityUseTutorialStarterConfig> {
public:
    using Inject = platform::di::Inject<const AbilityUseTutorialStarterConfig&, Dravik::Tutorials::TutorialSystem&,
                                        Skills::ISkillsSkinsSource&, Gameplays::GameplayStateController&,
                                        Abilities::AbilityCooldownTimer&, Gameplays::LevelController&>;
    AbilityUseTutorialStarter(const AbilityUseTutorialStarterConfig& config,
                              Dravik::Tutorials::TutorialSystem& tutorialSystem, Skills::ISkillsSkinsSource& skins,
                              Gameplays::GameplayStateController& gameplayStateController,
                              Abilities::AbilityCooldownTimer& abilityCooldownTimer,
                              Gameplays::LevelController& levelController);
    ~AbilityUseTutorialStarter();

    // A wait for the cooldown is running.
    [[nodiscard]] bool IsWaiting() const { return _cancellationTokenSource != nullptr; }

protected:
    void InternalInitialize() override;
    void InternalDispose() override;
    // The config is enabled and the player's leader in this battle has an ability.
    [[nodiscard]] bool ShouldStart() const override;
    // Waits for the player's cooldown to run out before the base start.
    void StartTutorial(const std::string& tutorialId, std::string_view placement,
                       std::function<void(bool)> completed) override;

private:
    void OnGameStarted();
    void CancelWait();
    platform::Task<void> WaitAndStartAsync(std::string tutorialId, std::function<void(bool)> completed,
                                           platform::CancellationToken token);

    Skills::ISkillsSkinsSource& _skins;
    Gameplays::GameplayStateController& _gameplayStateController;
    Abilities::AbilityCooldownTimer& _abilityCooldownTimer;
    Gameplays::LevelController& _levelController;
    std::unique_ptr<platform::CancellationTokenSource> _cancellationTokenSource;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::App::Tutorials
