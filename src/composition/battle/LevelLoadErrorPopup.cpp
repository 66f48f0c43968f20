/*
 * Carries a level load failure to the main menu through one pending flag. A failure sets the flag
 * and tries to show the popup at once, and each node entry tries again until the main menu is the
 * current node.
 */
#include "composition/battle/LevelLoadErrorPopup.h"

#include <string>

#include "battle/levels/LevelController.h"
#include "battle/start/GameStarterService.h"
#include "menu/shell/IUINodeHandler.h"
#include "menu/shell/InfoPopupService.h"
#include "platform/core/Log.h"
#include "platform/ui/FlowNode.h"

namespace project {

void LevelLoadErrorPopup::Initialize() {
    _subscriptions.Add(_levels.LevelLoadFailed, [this](const brevok::Gameplays::LevelLoadFailure& failure) {
        OnLevelLoadFailed(failure);
    });
    // The entered node is ignored because ShowIfOnMenu asks the handler for the current one, so
    // that must already be up to date when NodeEntered is raised.
    _subscriptions.Add(_nodes.NodeEntered, [this](platform::FlowNode&) { ShowIfOnMenu(); });
}

void LevelLoadErrorPopup::Dispose() {
    _subscriptions.Clear();
    _pending = false;
}

void LevelLoadErrorPopup::OnLevelLoadFailed(const brevok::Gameplays::LevelLoadFailure& failure) {
    platform::Log::Warning("LevelLoadErrorPopup", "OnLevelLoadFailed",
                           "level \"" + failure.LevelId + "\" (" + failure.Key +
                               ") did not load: " + failure.Reason + "; the menu tells the player");
    _pending = true;
    ShowIfOnMenu();
}

void LevelLoadErrorPopup::ShowIfOnMenu() {
    if (!_pending || !_nodes.IsCurrentNodeNamed(brevok::Gameplays::GameStarterService::MainMenuNodeName)) {
        return;
    }
    // Cleared before Show, so a node entry raised while the popup opens cannot show it a second
    // time.
    _pending = false;
    platform::Log::Info("LevelLoadErrorPopup", "ShowIfOnMenu", "the main menu shows the level error popup");
    _popups.Show(std::string(Text), ShowSeconds, brevok::Menu::EInfoPopupStyleId::WARNING).Forget();
}

}  // namespace project
