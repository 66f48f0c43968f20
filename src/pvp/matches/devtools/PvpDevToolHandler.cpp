/*
 * Draws the PvP developer page and carries out its buttons. Each button calls one of the small
 * action methods, which change the live services directly, so the effect reaches the running game.
 * The league actions follow a fixed order: store the new highest league, then apply a zero loss so
 * that the score service works from it.
 */
#include "pvp/matches/devtools/PvpDevToolHandler.h"

#include <algorithm>

#include "platform/devpanel/IDevToolGui.h"
#include "pvp/matches/config/IPvpAvailability.h"
#include "pvp/matches/leagues/IPvpPlayerScore.h"
#include "pvp/matches/leagues/PvpLeaguesController.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"

namespace brevok::Pvp {

// The services are held by reference, so they must outlive this page.
PvpDevToolHandler::PvpDevToolHandler(platform::DevToolController* controller, IPvpAvailability& availability,
                                     PvpPlayerDataController& player, PvpLeaguesController& leagues,
                                     IPvpPlayerScore& score)
    : BaseDevToolHandler(controller, Tab, Title, true, false),
      _availability(availability),
      _player(player),
      _leagues(leagues),
      _score(score) {}

// The forced value is set before the state check, so that the check already sees it.
void PvpDevToolHandler::SetForce(bool available) {
    _availability.SetForceAvailable(available);
    _availability.CheckAvailableState(true);
}

// With 5 leagues the last index is 4, so Inc at 4 gives 5 and is clamped back to 4, and Dec at 0
// stays at 0. With no leagues, max keeps last at 0 instead of -1, because std::clamp needs its
// upper bound to be no lower than its lower one.
void PvpDevToolHandler::ChangeHighestLeague(int delta) {
    const int last = std::max(0, _leagues.LeaguesCount() - 1);
    _player.SetHighestLeague(std::clamp(_player.HighestLeague() + delta, 0, last));
    _score.Lose(0);
}

void PvpDevToolHandler::ResetHighestLeague() {
    _player.SetHighestLeague(0);
    _score.Lose(0);
}

void PvpDevToolHandler::AddGameResult(bool win) {
    _player.AddGameResult(win, false);
}

// An immediate-mode page: a button's action runs inside the draw call that reports the press.
// Every Begin needs its matching End on all paths, so the handlers must not return early.
void PvpDevToolHandler::DrawGUI(platform::IDevToolGui& gui) {
    gui.BeginVertical("Box");
    gui.Label("Force:");
    gui.BeginHorizontal();
    if (gui.Button("Activate")) {
        SetForce(true);
    }
    if (gui.Button("Deactivate")) {
        SetForce(false);
    }
    gui.EndHorizontal();
    gui.Label("Highest league:");
    gui.BeginHorizontal();
    if (gui.Button("Dec")) {
        ChangeHighestLeague(-1);
    }
    if (gui.Button("Inc")) {
        ChangeHighestLeague(1);
    }
    if (gui.Button("Reset")) {
        ResetHighestLeague();
    }
    gui.EndHorizontal();
    gui.Label("GAME RESULTS COUNTS:");
    gui.BeginHorizontal();
    if (gui.Button("Add win")) {
        AddGameResult(true);
    }
    if (gui.Button("Add lose")) {
        AddGameResult(false);
    }
    gui.EndHorizontal();
    gui.EndVertical();
}

}  // namespace brevok::Pvp
