// Freezes the battle while the leader-ability tutorial ("ability_use") runs: at its start every
// building of the current level gets a production lock and the bots pause; at its end (completed
// or cancelled) one lock comes off every building of the level current then and the bots resume.
// A battle that stops while it runs (fighters in flight may end it) cancels the tutorial, so
// nothing of it stays over the result screen. Main thread only.
#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Tutorials {
class TutorialConfig;
class TutorialSystem;
}  // namespace Dravik::Tutorials
namespace brevok::Gameplays {
class GameplayStateController;
class LevelController;
}  // namespace brevok::Gameplays
namespace brevok::Bots {
class BotsInitializator;
}

namespace brevok::App::Tutorials {

class TutorialBotsAndPopulationsHandler final : public platform::di::IInitializable,
                                                public platform::di::IDisposable {
public:
    struct TutorialKeys {
        static constexpr std::string_view ID = "ability_use";
    };

    using Inject = platform::di::Inject<Dravik::Tutorials::TutorialSystem&, Gameplays::LevelController&,
                                        Bots::BotsInitializator&, Gameplays::GameplayStateController&>;
    TutorialBotsAndPopulationsHandler(Dravik::Tutorials::TutorialSystem& tutorials, Gameplays::LevelController& levels,
                                      Bots::BotsInitializator& bots, Gameplays::GameplayStateController& gameplayState)
        : _tutorialSystem(tutorials), _levelController(levels), _botsInitializator(bots), _gameplayStateController(gameplayState) {}
    TutorialBotsAndPopulationsHandler(const TutorialBotsAndPopulationsHandler&) = delete;
    TutorialBotsAndPopulationsHandler& operator=(const TutorialBotsAndPopulationsHandler&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

    // The battle is held by the running leader-ability tutorial.
    [[nodiscard]] bool IsHolding() const { return _holding; }

private:
    void OnTutorialStarted(const Dravik::Tutorials::TutorialConfig& config);
    void OnTutorialFinished(const Dravik::Tutorials::TutorialConfig& config);
    void SetProductionLocked(bool locked);

    Dravik::Tutorials::TutorialSystem& _tutorialSystem;
    Gameplays::LevelController& _levelController;
    Bots::BotsInitializator& _botsInitializator;
    Gameplays::GameplayStateController& _gameplayStateController;
    bool _holding = false;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::App::Tutorials
