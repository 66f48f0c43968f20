// The leaderboard screen on a headless canvas with the shipped templates over the PvP services: the
// loading steps; the first show loading without a replay, a score change reloading it, and the last
// league and place written when the screen goes; a promotion from league 1 to 3 inserting league 2's rows, then league 3's, above,
// and a demotion appending below, the pinned row inside the viewport throughout and the board
// ending on the current league alone; the first-place boosters of the leagues the player tops on the
// way; nicknames drawn as plain text.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "menu/shell/BackButtonWrapper.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"
#include "pvp/matches/leaderboard_view/LeaderboardLastSeen.h"
#include "pvp/matches/leaderboard_view/PvpLeaderboardsUIModuleInstaller.h"
#include "pvp/matches/leaderboard_view/UILeaderboardsScrollView.h"
#include "pvp/matches/leaderboard_view/UILeaderboardsView.h"
#include "pvp/matches/leaderboard_view/UIPlayerLeaderboardsScrollRectCell.h"
#include "pvp/matches/leagues/PvpPlayerRewardsController.h"
#include "pvp/matches/support/PvpLeaderboardRig.h"
#include "services/analytics/events/BoostersAnalytics.h"
#include "skins/boosters/BoosterConfigurator.h"
#include "skins/boosters/BoosterInventoryService.h"
#include "skins/boosters/BoostersRig.h"
#include "support/HeadlessUi.h"

namespace brevok::Pvp::Leaderboards::UI {
namespace {

using Boosters::EBoosterPlacement;

// Row blocks top-down, one league per block, and how many rows are the player's.
struct Snapshot {
    std::vector<int> leagues;
    int playerRows = 0;
    bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& snapshot, std::ostream* out) {
    *out << "leagues";
    for (int league : snapshot.leagues) {
        *out << " " << league;
    }
    *out << ", player rows " << snapshot.playerRows;
}

Snapshot SnapshotOf(const std::vector<PvpLeaderboardItemData>& rows) {
    Snapshot snapshot;
    for (const PvpLeaderboardItemData& row : rows) {
        if (snapshot.leagues.empty() || snapshot.leagues.back() != row.League) {
            snapshot.leagues.push_back(row.League);
        }
        snapshot.playerRows += row.PlayerType == ELeaderboardPlayerType::PLAYER ? 1 : 0;
    }
    return snapshot;
}

// What one load showed, frame by frame.
struct Replay {
    std::vector<int> reached;
    std::vector<Snapshot> boards;
    bool animated = false;
    bool pinnedInside = true;
};

class UILeaderboardsViewTest : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    UILeaderboardsViewTest() : HeadlessUi("leaderboard") {
        RegisterPvpLeaderboardComponents(_registry, _injectors);
        _objects.scene = &_scene;
        _objects.assets = &_assets;
        _objects.injectors = &_injectors;
        _container.SetObjectContext(&_objects);
        _container.BindInstance(*_board.rig.data);
        _container.BindInstance(_board.board);
        _container.BindInstance(_board.playerLeague);
        _container.BindInstance(_board.rig.leagues);
        _container.BindInstance(_rewards);
        _container.BindInstance(_board.rig.random);
        _container.BindInstance<IPvpPlayerScore>(_board.score);
        _container.BindInstance(_board.actions);
        _container.BindInstance(_lastSeen);
        _container.BindInstance<platform::ISettingsStore>(_board.rig.store);
        _container.BindInstance(_ui);
        _container.BindInstance(_backButton);
        _container.BindInstance(_board.ui);
        _backButton.Initialize();
    }
    ~UILeaderboardsViewTest() override {
        if (_screen != nullptr) {
            platform::DestroyImmediate(*_screen);
        }
        _backButton.Dispose();
    }

    void Open() {
        if (_screen == nullptr) {
            _screen = _ui.Instantiate("ui/pvp/leaderboard", _canvas.GetGameObject(), &_container);
            ASSERT_NE(_screen, nullptr);
            _ui.UpdateLayout();
        }
        _screen->GetComponent<platform::View>()->Show(true);
    }
    void Close() { _screen->GetComponent<platform::View>()->Hide(true); }
    [[nodiscard]] UILeaderboardsView& View() const { return *_screen->GetComponent<UILeaderboardsView>(); }
    [[nodiscard]] UILeaderboardsScrollView& List() const {
        return *_screen->GetComponentInChildren<UILeaderboardsScrollView>(true);
    }

    // Frames until the board settles (at most a minute), recording the replay.
    Replay Settle() {
        Replay replay;
        for (int frame = 0; frame < 3600 && View().IsLoading(); ++frame) {
            Frame();
            if (replay.reached.empty() || replay.reached.back() != _lastSeen.League) {
                replay.reached.push_back(_lastSeen.League);
            }
            // While the update panel shows, the board of the last load is still up.
            const Snapshot board = SnapshotOf(View().Rows());
            const bool updating = _screen->Find("update_panel")->ActiveSelf();
            if (!updating && (replay.boards.empty() || !(replay.boards.back() == board))) {
                replay.boards.push_back(board);
            }
            replay.animated = replay.animated || List().AnimateChangingPlayerItemPosition();
            const LeaderboardListLayout layout = List().Layout();
            const UIPlayerLeaderboardsScrollRectCell* cell = List().PlayerCell();
            if (cell != nullptr && cell->GetGameObject().ActiveInHierarchy() && List().PlayerIndex() >= 0) {
                const float d = layout.PinMargin();
                replay.pinnedInside = replay.pinnedInside && cell->CurrentPosition() >= d - 1e-4f &&
                                      cell->CurrentPosition() <= 1.0f - d + 1e-4f;
            }
        }
        EXPECT_FALSE(View().IsLoading());
        return replay;
    }

    // A new app start: the shared last league and place are unknown again.
    void Restart() { _lastSeen = LeaderboardLastSeen{}; }

    [[nodiscard]] int Boosters() const { return _inventory.GetAmount("league_pack"); }

    testing::PvpLeaderboardRig _board;
    Boosters::BoosterConfigCollection _boosters{{boosters_testing::Booster("league_pack", 1, 1, {})}, std::nullopt};
    Boosters::BoosterPlacementsConfig _placements{
        std::vector<Boosters::BoosterPlacementData>{{EBoosterPlacement::PVP_LEAGUE_COLLECT, "league_pack"}}};
    Boosters::BoosterConfigurator _configurator{_boosters, _placements};
    Boosters::BoosterInventoryService _inventory{_board.rig.store};
    Dravik::Analytics::BoostersAnalytics _boostersAnalytics{_board.analytic};
    PvpPlayerRewardsData _rewardsData{_board.rig.store};
    PvpPlayerRewardsController _rewards{_rewardsData,   _configurator, _inventory, _boostersAnalytics,
                                        _board.actions, _board.rig.store};
    LeaderboardLastSeen _lastSeen;
    Menu::BackButtonWrapper _backButton{_ui.BackButton()};
    platform::di::ObjectContext _objects;
    platform::di::Container _container;
    platform::GameObject* _screen = nullptr;
};

TEST(UILeaderboardsViewStepsTest, TheLoadingStepsCountEveryWholeAttemptAndTheFirst) {
    struct Case {
        float attempts;
        int steps;
    };
    // A range (0, 0) always draws 0: one step; (2, 3) draws 2 up to 3: three steps, four at 3 itself.
    const Case cases[] = {{0.0f, 1}, {2.0f, 3}, {2.5f, 3}, {2.999f, 3}, {3.0f, 4}, {-0.5f, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(UILeaderboardsView::LoadingSteps(c.attempts), c.steps) << c.attempts;
    }
}

TEST_F(UILeaderboardsViewTest, TheFirstShowLoadsTheCurrentLeagueWithoutAReplayAndTheCloseWritesIt) {
    _board.score.Set(120);

    Open();
    const bool panelWhileLoading = _screen->Find("update_panel")->ActiveSelf();
    const Replay replay = Settle();
    const std::string databaseId =
        _screen->Find("top_bar/database_id")->GetComponent<platform::Text>()->DisplayedText();
    _board.score.Set(130);
    const bool reloadsOnScore = View().IsLoading();
    Settle();
    Close();

    EXPECT_TRUE(panelWhileLoading);
    EXPECT_TRUE(reloadsOnScore);
    EXPECT_FALSE(_screen->Find("update_panel")->ActiveSelf());
    EXPECT_EQ(replay.reached, (std::vector<int>{1}));
    EXPECT_FALSE(replay.animated);
    EXPECT_EQ(replay.boards.back(), (Snapshot{{1}, 1}));
    EXPECT_EQ(databaseId, "#" + std::to_string(_board.rig.data->DatabaseId()));
    EXPECT_EQ(_board.rig.store.GetInt(LeaderboardLastSeen::LeagueKey, -1), 1);
    EXPECT_EQ(_board.rig.store.GetInt(LeaderboardLastSeen::PlaceKey, -1), _board.board.Place());
    // The reload after the score change is no new opening.
    ASSERT_EQ(_board.Actions().size(), 1u);
    EXPECT_EQ(_board.Actions().front().parameters.at("action"), "open");
}

TEST_F(UILeaderboardsViewTest, ALeagueChangeStacksTheLeaguesBetweenAndEndsOnTheCurrentLeague) {
    struct Case {
        const char* name;
        int lastLeague;
        int score;
        std::vector<int> reached;
        std::vector<Snapshot> boards;
        int boosters;
    };
    // Thresholds 0, 100, 250, 500, 900. Each league's leader is pinned one point short of the next
    // league, so a player with 600 tops leagues 1 and 2 on the way up, but not league 3.
    const Case cases[] = {
        {"demotion 2 to 0", 2, 0, {2, 1, 0}, {{{2}, 1}, {{2, 1}, 1}, {{2, 1, 0}, 1}, {{0}, 1}}, 0},
        {"promotion 1 to 3", 1, 600, {1, 2, 3}, {{{1}, 1}, {{2, 1}, 1}, {{3, 2, 1}, 1}, {{3}, 1}}, 2},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        _board.rig.store.SetInt(LeaderboardLastSeen::LeagueKey, c.lastLeague);
        // A place the player does not hold there now, so the pinned row's moves are animated.
        _board.rig.store.SetInt(LeaderboardLastSeen::PlaceKey, 5);
        _board.score.Set(c.score);
        const int before = Boosters();

        Open();
        const Replay replay = Settle();
        Close();

        EXPECT_EQ(replay.reached, c.reached);
        EXPECT_EQ(replay.boards, c.boards);
        EXPECT_TRUE(replay.animated);
        EXPECT_TRUE(replay.pinnedInside);
        EXPECT_EQ(Boosters() - before, c.boosters);
        EXPECT_EQ(_rewardsData.NextRewardedLeague(), c.boosters);
        EXPECT_EQ(_board.rig.store.GetInt(LeaderboardLastSeen::LeagueKey, -1), c.reached.back());
        EXPECT_EQ(_board.rig.store.GetInt(LeaderboardLastSeen::PlaceKey, -1), _board.board.Place());
    }
}

TEST_F(UILeaderboardsViewTest, ANicknameIsDrawnAsPlainText) {
    _board.player.TrySetNickname("<b>bold</b>", false);
    Open();
    Settle();

    const UIPlayerLeaderboardsScrollRectCell* pinned = List().PlayerCell();
    ASSERT_NE(pinned, nullptr);
    const platform::Text* nickname = pinned->GetGameObject().Find("content/nickname")->GetComponent<platform::Text>();
    EXPECT_FALSE(nickname->Style().rich);
    EXPECT_EQ(nickname->DisplayedText(), _board.player.Nickname());
    int rows = 0;
    for (const auto* cell : _screen->GetComponentsInChildren<UILeaderboardsScrollRectCell>()) {
        if (!cell->IsForPlayer()) {
            ++rows;
            EXPECT_FALSE(cell->GetGameObject().Find("content/nickname")->GetComponent<platform::Text>()->Style().rich);
        }
    }
    EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace brevok::Pvp::Leaderboards::UI
