#include "pvp/matches/flow/PvpResultScreenServices.h"

#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/EndGameEventDispatcher.h"
#include "menu/bottom_menu/BottomMenuTabsController.h"

namespace brevok::Pvp {

void PvpResultScreenServices::GoToMenu() const {
    EndGame.RaiseEndGameScreenReadyToClose();
    if (Tabs != nullptr) {
        // The menu opens on the PvP tab; GoToMenu below is the one signal.
        Tabs->SetCurrentTab(BottomMenu::ENavigationMenuTab::PVP, false);
    }
    Ui.RaiseStreamSignal(Gameplays::Signals::UI::GoToMenu);
}

}  // namespace brevok::Pvp
