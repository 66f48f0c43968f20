// The battle's screens as scene components of the UI templates in ui/battle/: the countdown, which
// steps its labels, plays "go", shows the mode's banner, has the mode scene loaded and then raises
// CountdownFinished and Started; the battle screen's leave button and the switcher that shows it
// from its level. Each gets its services through Construct.
#pragma once

#include <string>
#include <vector>

#include "battle/levels/EStageDifficulty.h"

#include "platform/async/Async.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class GameObject;
class ComponentRegistry;
class Text;
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {

class EventUIDispatcher;
class GameplayDataController;
class GameplayModeScenesController;
class LevelController;
class LevelsConfigsProvider;
class StageDifficultyDataProvider;

// One banner of the countdown around its container view. The template's startBehaviour says how
// the container starts ("disabled" leaves it as it is, "instantShow", "animatedShow", "instantHide",
// "animatedHide"); the container view itself should not start hidden. Calls made before the
// container's object has woken are kept and played when it wakes, since a view cannot be driven
// before its Awake.
class UIGoCountdownWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Show(bool animated);
    void Hide(bool animated);
    [[nodiscard]] bool IsActive();

protected:
    void Awake() override;

private:
    void Create();
    void Apply(bool show, bool animated);

    platform::Ref<platform::View> _uiContainer;
    std::string _startBehaviour = "disabled";
    bool _created = false;
    bool _awake = false;
    bool _isActive = true;
    // The call to play once the container can be driven.
    bool _pending = false;
    bool _pendingAnimated = false;
};

// The countdown banner's text: the label of the current campaign stage's difficulty, empty when the
// stage has none.
class UICountdownDifficultyLabel final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(StageDifficultyDataProvider& difficulty);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Refresh(EStageDifficulty difficulty);

    StageDifficultyDataProvider* _difficulty = nullptr;
    platform::Ref<platform::Text> _label;
    std::string _normalText = "NORMAL";
    std::string _hardText = "HARD";
    std::string _extraHardText = "EXTRA HARD";
    platform::SubscriptionId _changed = 0;
};

class UICountdownView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(GameplayModeScenesController& scenes, LevelController& levels, EventUIDispatcher& ui);

protected:
    void OnDestroy() override;

private:
    void OnShowStarted();
    void OnHideStarted();
    void RefreshBanners();
    platform::Task<void> Run(platform::CancellationToken token);

    std::vector<std::string> _steps{"3", "2", "1", "GO!"};
    float _stepSeconds = 0.7f;
    GameplayModeScenesController* _scenes = nullptr;
    LevelController* _levels = nullptr;
    EventUIDispatcher* _ui = nullptr;
    platform::Ref<platform::View> _view;
    platform::Ref<platform::Text> _label;
    platform::Ref<UIGoCountdownWidget> _difficultyWidget;
    platform::Ref<UIGoCountdownWidget> _goDailyOperationWidget;
    platform::CancellationTokenSource _run;
    platform::SubscriptionId _shown = 0;
    platform::SubscriptionId _hidden = 0;
};

// Shows the battle's leave elements (leaveGameElements, node references) only from the level of
// "ui_show_game_leave_button_from_level"; checked each time it is enabled.
class UIGameElementsVisibilitySwitcher final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(GameplayDataController& gameplayDataController,
                   LevelsConfigsProvider& levelsConfigsProvider);
    void CheckVisibleStates();
    void CheckVisibleStates(int levelNumber);

protected:
    void OnEnable() override;

private:
    std::vector<platform::Ref<platform::GameObject>> _leaveGameElements;
    GameplayDataController* _gameplayDataController = nullptr;
    LevelsConfigsProvider* _levelsConfigsProvider = nullptr;
};

// The battle screen's leave button: the player leaves the battle (UI signal Break).
class UIGameLeaveButton final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(EventUIDispatcher& ui);

protected:
    void OnDestroy() override;

private:
    platform::Ref<platform::Button> _button;
    platform::SubscriptionId _clicked = 0;
};

// Bound only in development runs that no hand can play (headless or scripted, with --dev-panel):
// the battle screen then offers buttons that decide the battle at once.
class BattleDevOutcomeButtons final {
public:
    using Inject = platform::di::Inject<>;
};

class BattleDevAutoplay;
class GameplayCompleteHandler;
class GameplayCompleteSimulator;

// The battle screen's development buttons "win", "lose" (at once), "offer" (a loss as the objective
// reports it, so the reinforcement offer shows first when it may), "take_all" and "lose_all" (one
// side captures every building and the objective decides, the loss with no offer) and "autoplay"
// (the player's side plays by itself); inactive unless the run enables them.
class UIBattleDevOutcome final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(GameplayCompleteHandler& handler, BattleDevOutcomeButtons* enabled,
                   BattleDevAutoplay* autoplay, GameplayCompleteSimulator* simulator);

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
    platform::Ref<platform::Button> _takeAll;
    platform::SubscriptionId _takeAllClicked = 0;
    platform::Ref<platform::Button> _loseAll;
    platform::SubscriptionId _loseAllClicked = 0;
};

void RegisterBattleUiComponents(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Gameplays
