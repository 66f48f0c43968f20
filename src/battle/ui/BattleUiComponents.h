// The battle's screens as scene components of the UI templates in ui/battle/: the countdown, which
// steps its labels, plays "go", has the mode scene loaded and then raises CountdownFinished and
// Started. It lives on an object with a View and gets its services through Construct.
#pragma once

#include <string>
#include <vector>

#include "platform/async/Async.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class ComponentRegistry;
class Text;
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {

class EventUIDispatcher;
class GameplayModeScenesController;
class LevelController;

class UICountdownView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(GameplayModeScenesController& scenes, LevelController& levels, EventUIDispatcher& ui);

protected:
    void OnDestroy() override;

private:
    void OnShowStarted();
    platform::Task<void> Run(platform::CancellationToken token);

    std::vector<std::string> _steps{"3", "2", "1", "GO!"};
    float _stepSeconds = 0.7f;
    GameplayModeScenesController* _scenes = nullptr;
    LevelController* _levels = nullptr;
    EventUIDispatcher* _ui = nullptr;
    platform::Ref<platform::View> _view;
    platform::Ref<platform::Text> _label;
    platform::CancellationTokenSource _run;
    platform::SubscriptionId _shown = 0;
};

// Bound only in development runs that no hand can play (headless or scripted, with --dev-panel):
// the battle screen then offers buttons that decide the battle at once.
class BattleDevOutcomeButtons final {
public:
    using Inject = platform::di::Inject<>;
};

class BattleDevAutoplay;
class GameplayCompleteHandler;

// The battle screen's development buttons "win", "lose" (at once), "offer" (a loss as the objective
// reports it, so the reinforcement offer shows first when it may) and "autoplay" (the player's side
// plays by itself); inactive unless the run enables them.
class UIBattleDevOutcome final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(GameplayCompleteHandler& handler, BattleDevOutcomeButtons* enabled,
                   BattleDevAutoplay* autoplay);

protected:
    void OnDestroy() override;

private:
    platform::Ref<platform::Button> _win;
    platform::Ref<platform::Button> _lose;
    platform::Ref<platform::Button> _autoplay;
    platform::SubscriptionId _winClicked = 0;
    platform::SubscriptionId _loseClicked = 0;
    platform::SubscriptionId _autoplayClicked = 0;
    platform::Ref<platform::Button> _offer;
    platform::SubscriptionId _offerClicked = 0;
};

void RegisterBattleUiComponents(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Gameplays
