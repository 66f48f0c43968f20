// The PvP leaderboard screen. When its view has shown it loads the last league and place the screen
// showed (LeaderboardLastSeen, read from the settings store on the first show), writes the database
// id as "#N", reports the opening, and pretends to fetch the board: the update panel shows for a
// drawn delay and a drawn number of drawn-length steps (PvpRandom), then the league's rows are
// applied. Applying replays a league change since the board was last seen: the rows of the leagues
// between are stacked (higher leagues above), the pinned player row scrolls from league to league,
// each league reached may grant its first-place booster, and the board ends on the current league
// alone; dragging is blocked meanwhile. Starting a load stops the running one (a score change
// restarts it when updateIfScoreUpdated); disabling stops it and writes the last league and place.
// The close button presses the back button; a back press while the view is visible opens the PvP
// tab. Template fields: paths closeButton, databaseIdText, scrollView, leaderboardInfo (list),
// updateDataPanel, noInternetPanel, rewardsPlayer; switches preloadOnShown, loadOnShown,
// updateIfScoreUpdated, loadLastLeagueAndPosition, saveLastLeagueAndPosition; ranges loadingDelay,
// loadingDuration, loadingAttempts ([min, max], drawn as floats).
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "pvp/matches/leaderboard/PvpLeaderboardItemData.h"

namespace platform {
class Button;
class ComponentRegistry;
class ISettingsStore;
class Text;
class UiSystem;
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform
namespace brevok::Gameplays {
class EventUIDispatcher;
}
namespace brevok::Menu {
class BackButtonWrapper;
}
namespace brevok::Pvp {
class IPvpPlayerScore;
class PvpEnemiesDataController;
class PvpPlayerLeaderboardController;
class PvpPlayerLeagueController;
class PvpPlayerRewardsController;
class PvpRandom;
}  // namespace brevok::Pvp
namespace brevok::Pvp::Analytics {
class PvpLeaderboardActionAnalyticsHandler;
}
namespace brevok::Pvp::Players::UI {
class UIBaseLeaderboardInfo;
}

namespace brevok::Pvp::Leaderboards::UI {

struct LeaderboardLastSeen;
class UILeaderboardRewardsPlayer;
class UILeaderboardsScrollView;

class UILeaderboardsView final : public platform::Component {
public:
    static constexpr const char* RewardPlacement = "pvp_leaderboard";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(PvpEnemiesDataController& enemiesData, PvpPlayerLeaderboardController& leaderboard,
                   PvpPlayerLeagueController& playerLeague, PvpPlayerRewardsController& rewards, PvpRandom& random,
                   IPvpPlayerScore& score, Analytics::PvpLeaderboardActionAnalyticsHandler& analytics,
                   LeaderboardLastSeen& lastSeen, platform::ISettingsStore& store, platform::UiSystem& ui,
                   Menu::BackButtonWrapper& backButton, Gameplays::EventUIDispatcher& dispatcher);

    // Loads the last shown league again.
    void UpdateView();
    // Starts the loading routine for league (stopping the running one).
    void LoadAndShowData(int league);
    void TrackOpenAction(int league);
    // Rows of league, the player's among them.
    void GetLeagueData(std::vector<PvpLeaderboardItemData>& rows, int league, bool sort, bool setPlaces);

    // True from the start of a load until its board has settled (or it was stopped).
    [[nodiscard]] bool IsLoading() const { return _loading; }
    // The rows on the board now (several leagues while a change replays).
    [[nodiscard]] const std::vector<PvpLeaderboardItemData>& Rows() const { return _rows; }

    // The number of loading steps for a drawn attempts value: steps i = 0, 1, ... while i <= attempts.
    [[nodiscard]] static int LoadingSteps(float attempts);
    // The index of the first PLAYER row of league, with the row; -1 and an empty row when none.
    [[nodiscard]] static int GetPlayerIndex(const std::vector<PvpLeaderboardItemData>& rows, int league,
                                            PvpLeaderboardItemData& row);
    // Stacks nextRows onto rows for a replay that left league toward target: before them when the
    // move goes up (league < target), after them when it goes down.
    static void StackLeague(std::vector<PvpLeaderboardItemData>& rows,
                            const std::vector<PvpLeaderboardItemData>& nextRows, int league, int target);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnShowFinished();
    void StopListening();
    void LoadLastLeagueAndPlace(bool force);
    void StopLoading();
    void SaveLastLeagueAndPlace();
    platform::Task<void> LoadingRoutine(int league, platform::CancellationToken token);
    platform::Task<void> ApplyData(int league, platform::CancellationToken token);
    // The list takes the rows; the pinned row and the league widgets show current's player row.
    void SetScrollerData(int current, bool animated, bool force);
    // The list stands at current's player row at once, aligned against target.
    void PlaceImmediately(int current, int target);
    // The list scrolls to current's player row, aligned against target; awaits the scroll and a frame.
    platform::Task<void> PlaceAnimated(int current, int target, platform::CancellationToken token);
    // Grants the first-place reward of league when it applies and awaits its animation; true when granted.
    platform::Task<bool> ApplyRewardIfNeed(int league, int place, platform::CancellationToken token);
    void FinalStep(int target);
    void SetPanelActive(platform::GameObject* panel, bool active);

    platform::Ref<platform::Button> _closeButton;
    platform::Ref<platform::Text> _databaseIdText;
    platform::Ref<UILeaderboardsScrollView> _scrollView;
    std::vector<platform::Ref<Players::UI::UIBaseLeaderboardInfo>> _leaderboardInfo;
    platform::Ref<platform::GameObject> _updateDataPanel;
    platform::Ref<platform::GameObject> _noInternetPanel;
    platform::Ref<UILeaderboardRewardsPlayer> _rewardsPlayer;
    bool _preloadOnShown = false;
    bool _loadOnShown = true;
    bool _updateIfScoreUpdated = true;
    bool _loadLastLeagueAndPosition = true;
    bool _saveLastLeagueAndPosition = true;
    glm::vec2 _loadingDelay{0.3f, 0.6f};
    glm::vec2 _loadingDuration{0.3f, 0.5f};
    glm::vec2 _loadingAttempts{1.0f, 3.0f};

    PvpEnemiesDataController* _enemiesData = nullptr;
    PvpPlayerLeaderboardController* _leaderboard = nullptr;
    PvpPlayerLeagueController* _playerLeague = nullptr;
    PvpPlayerRewardsController* _rewards = nullptr;
    PvpRandom* _random = nullptr;
    IPvpPlayerScore* _score = nullptr;
    Analytics::PvpLeaderboardActionAnalyticsHandler* _analytics = nullptr;
    LeaderboardLastSeen* _lastSeen = nullptr;
    platform::ISettingsStore* _store = nullptr;
    platform::UiSystem* _ui = nullptr;
    Menu::BackButtonWrapper* _backButton = nullptr;
    Gameplays::EventUIDispatcher* _dispatcher = nullptr;
    platform::Ref<platform::View> _view;
    platform::CancellationTokenSource _loadingRoutine;
    std::vector<PvpLeaderboardItemData> _rows;
    std::vector<PvpLeaderboardItemData> _leagueRows;
    platform::SubscriptionId _shown = 0;
    platform::SubscriptionId _hideStarted = 0;
    platform::SubscriptionId _closed = 0;
    platform::SubscriptionId _back = 0;
    platform::SubscriptionId _scoreChanged = 0;
    bool _loading = false;
};

}  // namespace brevok::Pvp::Leaderboards::UI
