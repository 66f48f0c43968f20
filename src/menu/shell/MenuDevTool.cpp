/*
 * Draws a developer panel tab that opens the shell's popups and simulates a back press. Each
 * button both draws itself and reports its click, so the action runs inside DrawGUI. The screen
 * locker is the only popup remembered between calls, because UNLOCK has to hide it later.
 */
#include "menu/shell/MenuDevTool.h"

#include <string>

#include "menu/shell/BackButtonWrapper.h"
#include "menu/shell/HideByBackButtonService.h"
#include "menu/shell/InfoPopupService.h"
#include "menu/shell/PopupDISpawnService.h"
#include "menu/shell/UIErrorPopup.h"
#include "platform/devpanel/IDevToolGui.h"

namespace brevok::Menu {

MenuDevTool::MenuDevTool(platform::DevToolController* controller, InfoPopupService& info,
                         IGamePopupDiSpawnService& popups, BackButtonWrapper& backButton,
                         HideByBackButtonService& backStack)
    : BaseDevToolHandler(controller, Tab, Title, true, false),
      _info(info),
      _popups(popups),
      _backButton(backButton),
      _backStack(backStack) {}

void MenuDevTool::DrawGUI(platform::IDevToolGui& gui) {
    gui.BeginHorizontal();
    if (gui.Button("INFO")) {
        // Forget lets the message run on by itself, as drawing cannot wait for the popup to hide.
        _info.Show("Info popup from the developer panel", EInfoPopupStyleId::INFO).Forget();
        ClosePanel();
    }
    if (gui.Button("WARNING")) {
        _info.Show("Warning popup from the developer panel", EInfoPopupStyleId::WARNING).Forget();
        ClosePanel();
    }
    gui.EndHorizontal();
    gui.BeginHorizontal();
    if (gui.Button("ERROR")) {
        // The panel closes only if the popup was made; otherwise it stays open.
        if (auto* error = _popups.SpawnPopup<UIErrorPopup>(UIErrorPopup::POPUP_NAME, true)) {
            error->Show(IAPErrorType::NoInternet);
            ClosePanel();
        }
    }
    if (gui.Button("LOADING")) {
        if (auto* loading = _popups.SpawnPopup<UILoadingPopup>(UILoadingPopup::POPUP_NAME, true)) {
            loading->Show();
            ClosePanel();
        }
    }
    // This button and UNLOCK take opposite conditions on _locker, so a second locker is not
    // offered while one is held.
    if (gui.Button("SCREEN LOCKER", _locker.Get() == nullptr)) {
        if (auto* locker = _popups.SpawnPopup<UIScreenLockerPopup>(UIScreenLockerPopup::POPUP_NAME, true)) {
            locker->Show();
            _locker = platform::Ref<UIScreenLockerPopup>(locker);
            ClosePanel();
        }
    }
    if (gui.Button("UNLOCK", _locker.Get() != nullptr)) {
        // The pointer is used unchecked and relies on the button's condition above, so the two
        // must change together.
        _locker.Get()->Hide();
        _locker = {};
    }
    gui.EndHorizontal();
    if (gui.Button("BACK")) {
        // Goes through the wrapper, so a strong disable swallows this press like a real one.
        _backButton.Fire();
    }
    // With two registered actions and a hold, this reads "Back closes: 2 (strongly disabled)".
    gui.Label("Back closes: " + std::to_string(_backStack.Count()) +
              (_backButton.IsStrongDisabled() ? " (strongly disabled)" : ""));
}

void MenuDevTool::ClosePanel() {
    // The controller is passed in as a pointer and may be null, in which case there is no panel to
    // close.
    if (platform::DevToolController* controller = Controller()) {
        controller->SetShownState(false);
    }
}

}  // namespace brevok::Menu
