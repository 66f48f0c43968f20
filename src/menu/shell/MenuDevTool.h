// The developer panel's "Menu" page ("APP" tab): opens the shell's popups (info in both styles,
// error, loading, screen locker) and closes the panel so they show; fires the back key and shows
// how many containers the back key would close and whether it is strongly disabled. Bound as a
// page; made only with the panel.
#pragma once

#include "menu/shell/UIErrorPopup.h"
#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"

namespace brevok::Menu {

class BackButtonWrapper;
class HideByBackButtonService;
class IGamePopupDiSpawnService;
class InfoPopupService;
class UIScreenLockerPopup;

class MenuDevTool final : public platform::BaseDevToolHandler {
public:
    static constexpr const char* Tab = "APP";
    static constexpr const char* Title = "Menu";

    using Inject =
        platform::di::Inject<platform::DevToolController*, InfoPopupService&, IGamePopupDiSpawnService&,
                             BackButtonWrapper&, HideByBackButtonService&>;
    MenuDevTool(platform::DevToolController* controller, InfoPopupService& info,
                IGamePopupDiSpawnService& popups, BackButtonWrapper& backButton,
                HideByBackButtonService& backStack);

    // The page's body, public for tests that draw it with a recording GUI.
    void DrawPage(platform::IDevToolGui& gui) { DrawGUI(gui); }

protected:
    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    // The panel is drawn over the game: it closes to show a popup the page opened.
    void ClosePanel();

    InfoPopupService& _info;
    IGamePopupDiSpawnService& _popups;
    BackButtonWrapper& _backButton;
    HideByBackButtonService& _backStack;
    platform::Ref<UIScreenLockerPopup> _locker;
};

}  // namespace brevok::Menu
