/*
 * Connects the menu to the battle loop through small adapters that keep no game state of their
 * own. Menu events and tab changes pass through the navigation adapter, play presses through the
 * starter, and level options through the config reader. InstallBattleLoop binds these around the
 * battle's own installer, which brings in the objectives.
 */
#include "composition/battle/BattleLoopBindings.h"

#include <memory>
#include <utility>

#include "battle/completion/IFightersReinforcement.h"
#include "battle/gameplay/GameplayController.h"
#include "battle/installers/BattleLoopInstaller.h"
#include "battle/levels/LevelController.h"
#include "battle/start/GameStarterService.h"
#include "composition/battle/LevelLoadErrorPopup.h"
#include "composition/battle/ReinforcementBindings.h"
#include "composition/pvp/RegionRushBindings.h"
#include "menu/bottom_menu/BottomMenuTabsController.h"
#include "menu/shell/IUINodeHandler.h"
#include "menu/shell/InfoPopupService.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/ui/FlowNode.h"

namespace project {

// Passes on only the name of the entered node, so listeners never hold the menu's node object. The
// event source is subscribed to here and not in the constructor, so nothing is forwarded before
// this call.
void MenuGameStartNavigation::Initialize() {
    _entered =
        _nodes.NodeEntered.Subscribe([this](platform::FlowNode& node) { NodeEntered.Invoke(node.Name()); });
    _menuEntered = _tabs.Entered.Subscribe([this] { MenuEntered.Invoke(); });
}

// Both lambdas hold this object's address, so they must be removed while it and the two menu
// objects are alive. Zero is the value the ids start with.
void MenuGameStartNavigation::Dispose() {
    _nodes.NodeEntered.Unsubscribe(_entered);
    _tabs.Entered.Unsubscribe(_menuEntered);
    _entered = _menuEntered = 0;
}

// With no current node the answer is an empty name, so a caller needs no null check but must
// expect an empty string.
std::string MenuGameStartNavigation::CurrentNodeName() const {
    platform::FlowNode* node = _nodes.CurrentNode();
    return node != nullptr ? node->Name() : std::string();
}

void MenuGameStartNavigation::SetMainTabImmediately() {
    _tabs.SetCurrentTab(brevok::BottomMenu::ENavigationMenuTab::MAIN, true);
}

void MenuGameStartNavigation::SetPvpTabImmediately() {
    _tabs.SetCurrentTab(brevok::BottomMenu::ENavigationMenuTab::PVP, true);
}

void BattleGameStarter::StartLevel() {
    if (_levels.CurrentLevel() == nullptr) {
        platform::Log::Warning("BattleGameStarter", "StartLevel", "no level is loaded; it is loaded again");
        // This call only asks for the reload and returns; it does not go on to start the battle
        // itself.
        _gameplay.ReloadLevel();
        return;
    }
    _starter.StartLevel();
}
void BattleGameStarter::StartPvpLevel() {
    _starter.StartPvpLevel();
}

// These four readers keep no copy of the values; each call asks the menu's reader again.
int MenuUILevelsRemoteConfigs::ShowGameLeaveButtonFromLevel() const {
    return _configs.ui_show_game_leave_button_from_level();
}
int MenuUILevelsRemoteConfigs::ShowGameCountdownFromLevel() const {
    return _configs.ui_show_game_countdown_from_level();
}
float MenuUILevelsRemoteConfigs::LevelWinShowContinueDelay() const {
    return _configs.ui_level_win_show_continue_delay();
}
float MenuUILevelsRemoteConfigs::LevelWinSimpleShowContinueDelay() const {
    return _configs.ui_level_win_simple_show_continue_delay();
}

void InstallBattleLoop(platform::di::Container& container,
                       std::vector<std::shared_ptr<const brevok::Gameplays::BaseCombatObjectiveInstaller>> objectives,
                       brevok::Gameplays::CombatObjectivesVisualConfig objectivesVisualConfig) {
    // The battle's level options (the leave button's level, the win screens' delays) come from "ui".
    container.BindInterfacesTo<MenuUILevelsRemoteConfigs>().AsSingle();
    InstallReinforcements(container);
    // Every won battle of the three modes moves a started region race a step.
    BindRegionRushProvider(container);
    // Built without waiting for someone to ask for it, since its work is to listen to the menu's
    // events.
    container.BindInterfacesAndSelfTo<MenuGameStartNavigation>().AsSingle().NonLazy();
    // The objectives and their visual config are moved into the installer, so the two parameters
    // must not be used after this statement.
    brevok::Gameplays::BattleLoopInstaller(
        brevok::Gameplays::CombatObjectivesFeatureInstaller(std::move(objectives),
                                                            std::move(objectivesVisualConfig)))
        .InstallBindings(container);
    container.BindInterfacesTo<BattleGameStarter>().AsSingle();
    container.BindInterfacesAndSelfTo<LevelLoadErrorPopup>().AsSingle().NonLazy();
}

}  // namespace project
