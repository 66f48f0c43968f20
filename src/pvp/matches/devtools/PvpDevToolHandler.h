// The developer panel's "PVP" page ("GAME" tab, hidden until ticked): forces PvP open or closed,
// moves the highest league down or up (kept inside the leagues) or back to 0, each re-evaluating
// the player's league, and adds a win or a loss to the counters. Made only with the panel.
#pragma once

#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Inject.h"

namespace brevok::Pvp {

class IPvpAvailability;
class IPvpPlayerScore;
class PvpLeaguesController;
class PvpPlayerDataController;

class PvpDevToolHandler final : public platform::BaseDevToolHandler {
public:
    static constexpr const char* Tab = "GAME";
    static constexpr const char* Title = "PVP";

    using Inject = platform::di::Inject<platform::DevToolController*, IPvpAvailability&,
                                        PvpPlayerDataController&, PvpLeaguesController&, IPvpPlayerScore&>;
    PvpDevToolHandler(platform::DevToolController* controller, IPvpAvailability& availability,
                      PvpPlayerDataController& player, PvpLeaguesController& leagues, IPvpPlayerScore& score);

    // The buttons' actions, as the page runs them.
    void SetForce(bool available);
    void ChangeHighestLeague(int delta);
    void ResetHighestLeague();
    void AddGameResult(bool win);

protected:
    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    IPvpAvailability& _availability;
    PvpPlayerDataController& _player;
    PvpLeaguesController& _leagues;
    IPvpPlayerScore& _score;
};

}  // namespace brevok::Pvp
