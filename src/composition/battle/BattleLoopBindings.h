// The battle loop in the game: the menu's flow handler and bottom menu seen as the battle's start
// navigation, the menu's play button wired to the battle's game starter, the menu's message for a
// level that does not load, the reinforcement offer, and the seam of the region race not built yet.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/levels/IUILevelsRemoteConfigs.h"
#include "battle/objectives/BaseCombatObjectiveInstaller.h"
#include "battle/objectives/CombatObjectivesVisualConfig.h"
#include "battle/start/IGameStartNavigation.h"
#include "menu/shell/IGameStarterService.h"
#include "platform/di/DiFwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Menu {
class IUINodeHandler;
class UIRemoteConfigs;
}  // namespace brevok::Menu
namespace brevok::BottomMenu {
class BottomMenuTabsController;
}
namespace brevok::Gameplays {
class GameStarterService;
class GameplayController;
class LevelController;
}  // namespace brevok::Gameplays

namespace project {

class MenuGameStartNavigation final : public brevok::Gameplays::IGameStartNavigation,
                                      public platform::di::IInitializable,
                                      public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<brevok::Gameplays::IGameStartNavigation>;
    using Inject =
        platform::di::Inject<brevok::Menu::IUINodeHandler&, brevok::BottomMenu::BottomMenuTabsController&>;
    MenuGameStartNavigation(brevok::Menu::IUINodeHandler& nodes,
                            brevok::BottomMenu::BottomMenuTabsController& tabs)
        : _nodes(nodes), _tabs(tabs) {}

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] std::string CurrentNodeName() const override;
    void SetMainTabImmediately() override;
    void SetPvpTabImmediately() override;

private:
    brevok::Menu::IUINodeHandler& _nodes;
    brevok::BottomMenu::BottomMenuTabsController& _tabs;
    platform::SubscriptionId _entered = 0;
    platform::SubscriptionId _menuEntered = 0;
};

// The menu's play buttons start the battle through the battle's own starter. With no level loaded
// (its template did not load and nothing could be skipped) play loads the level again instead, so
// a battle never starts without one.
class BattleGameStarter final : public brevok::Menu::IGameStarterService {
public:
    using Interfaces = platform::di::Interfaces<brevok::Menu::IGameStarterService>;
    using Inject =
        platform::di::Inject<brevok::Gameplays::GameStarterService&, brevok::Gameplays::LevelController&,
                             brevok::Gameplays::GameplayController&>;
    BattleGameStarter(brevok::Gameplays::GameStarterService& starter,
                      brevok::Gameplays::LevelController& levels,
                      brevok::Gameplays::GameplayController& gameplay)
        : _starter(starter), _levels(levels), _gameplay(gameplay) {}
    void StartLevel() override;
    void StartPvpLevel() override;

private:
    brevok::Gameplays::GameStarterService& _starter;
    brevok::Gameplays::LevelController& _levels;
    brevok::Gameplays::GameplayController& _gameplay;
};

// The battle's level options of the "ui" storage, read through the menu's typed reader.
class MenuUILevelsRemoteConfigs final : public brevok::Gameplays::IUILevelsRemoteConfigs {
public:
    using Interfaces = platform::di::Interfaces<brevok::Gameplays::IUILevelsRemoteConfigs>;
    using Inject = platform::di::Inject<brevok::Menu::UIRemoteConfigs&>;
    explicit MenuUILevelsRemoteConfigs(brevok::Menu::UIRemoteConfigs& configs) : _configs(configs) {}

    [[nodiscard]] int ShowGameLeaveButtonFromLevel() const override;
    [[nodiscard]] int ShowGameCountdownFromLevel() const override;
    [[nodiscard]] float LevelWinShowContinueDelay() const override;
    [[nodiscard]] float LevelWinSimpleShowContinueDelay() const override;

private:
    brevok::Menu::UIRemoteConfigs& _configs;
};

// The battle loop with the objectives the game has, presented as the visual config says.
void InstallBattleLoop(platform::di::Container& container,
                       std::vector<std::shared_ptr<const brevok::Gameplays::BaseCombatObjectiveInstaller>> objectives,
                       brevok::Gameplays::CombatObjectivesVisualConfig objectivesVisualConfig);

}  // namespace project
