/*
 * Runs the PvP leaderboard board around two pieces of shared state: the last seen league and
 * place, and _rows, the list now on the board. A finished show leads to LoadAndShowData, whose
 * LoadingRoutine waits, fills _rows and hands over to ApplyData; that walks league by league
 * toward the current one, and FinalStep leaves only that league on the board. A load is stopped
 * through one token source, which StopLoading cancels and replaces. Construct has to run before a
 * show, as it stores the services and makes the subscriptions that OnDestroy removes.
 */
#include "pvp/matches/leaderboard_view/UILeaderboardsView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/signals/EventUIDispatcher.h"
#include "menu/shell/BackButtonWrapper.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/store/ISettingsStore.h"
#include "platform/tween/Ease.h"
#include "platform/ui/BackButtonService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/View.h"
#include "pvp/matches/database/PvpEnemiesDataController.h"
#include "pvp/matches/leaderboard/PvpLeaderboardActionAnalyticsHandler.h"
#include "pvp/matches/leaderboard/PvpPlayerLeaderboardController.h"
#include "pvp/matches/leaderboard_view/LeaderboardLastSeen.h"
#include "pvp/matches/leaderboard_view/LeaderboardListLayout.h"
#include "pvp/matches/leaderboard_view/UIBaseLeaderboardInfo.h"
#include "pvp/matches/leaderboard_view/UILeaderboardRewardsPlayer.h"
#include "pvp/matches/leaderboard_view/UILeaderboardsScrollView.h"
#include "pvp/matches/leagues/IPvpPlayerScore.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "pvp/matches/leagues/PvpPlayerRewardsController.h"
#include "pvp/matches/random/PvpRandom.h"

namespace brevok::Pvp::Leaderboards::UI {

void UILeaderboardsView::Register(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILeaderboardsView>(registry, "UILeaderboardsView")
        .Field("closeButton", &UILeaderboardsView::_closeButton)
        .Field("databaseIdText", &UILeaderboardsView::_databaseIdText)
        .Field("scrollView", &UILeaderboardsView::_scrollView)
        .Field("leaderboardInfo", &UILeaderboardsView::_leaderboardInfo)
        .Field("updateDataPanel", &UILeaderboardsView::_updateDataPanel)
        .Field("noInternetPanel", &UILeaderboardsView::_noInternetPanel)
        .Field("rewardsPlayer", &UILeaderboardsView::_rewardsPlayer)
        .Field("preloadOnShown", &UILeaderboardsView::_preloadOnShown)
        .Field("loadOnShown", &UILeaderboardsView::_loadOnShown)
        .Field("updateIfScoreUpdated", &UILeaderboardsView::_updateIfScoreUpdated)
        .Field("loadLastLeagueAndPosition", &UILeaderboardsView::_loadLastLeagueAndPosition)
        .Field("saveLastLeagueAndPosition", &UILeaderboardsView::_saveLastLeagueAndPosition)
        .Field("loadingDelay", &UILeaderboardsView::_loadingDelay)
        .Field("loadingDuration", &UILeaderboardsView::_loadingDuration)
        .Field("loadingAttempts", &UILeaderboardsView::_loadingAttempts);
}

// Run it once: a second run would overwrite the subscription ids that OnDestroy needs to remove
// the first handlers. The services are kept as plain pointers, so they must outlive this
// component.
void UILeaderboardsView::Construct(PvpEnemiesDataController& enemiesData,
                                   PvpPlayerLeaderboardController& leaderboard,
                                   PvpPlayerLeagueController& playerLeague, PvpPlayerRewardsController& rewards,
                                   PvpRandom& random, IPvpPlayerScore& score,
                                   Analytics::PvpLeaderboardActionAnalyticsHandler& analytics,
                                   LeaderboardLastSeen& lastSeen, platform::ISettingsStore& store,
                                   platform::UiSystem& ui, Menu::BackButtonWrapper& backButton,
                                   Gameplays::EventUIDispatcher& dispatcher) {
    _enemiesData = &enemiesData;
    _leaderboard = &leaderboard;
    _playerLeague = &playerLeague;
    _rewards = &rewards;
    _random = &random;
    _score = &score;
    _analytics = &analytics;
    _lastSeen = &lastSeen;
    _store = &store;
    _ui = &ui;
    _backButton = &backButton;
    _dispatcher = &dispatcher;
    if (platform::View* view = GetGameObject().GetComponent<platform::View>()) {
        _view = platform::Ref<platform::View>(view);
        _shown = view->ShowFinished.Subscribe([this] { OnShowFinished(); });
        _hideStarted = view->HideStarted.Subscribe([this] { StopListening(); });
    }
    if (platform::Button* button = _closeButton.Get()) {
        _closed = button->Clicked.Subscribe([this] { _ui->BackButton().Fire(); });
    }
    // This subscription lasts until OnDestroy, hidden times included, so the handler checks
    // visibility itself; otherwise a back press on another screen would raise the signal too.
    _back = backButton.EnabledBackButtonRaised.Subscribe([this] {
        const platform::View* view = _view.Get();
        if (view != nullptr && view->IsVisible()) {
            _dispatcher->RaiseStreamSignal(Gameplays::Signals::UI::PvpStartGameRequested);
        }
    });
}

// The handlers capture this, so they must be gone before the component is. The view and the button
// are reached through Refs, as either may be destroyed first; _backButton is null if Construct
// never ran.
void UILeaderboardsView::OnDestroy() {
    StopLoading();
    StopListening();
    if (platform::View* view = _view.Get()) {
        view->ShowFinished.Unsubscribe(_shown);
        view->HideStarted.Unsubscribe(_hideStarted);
    }
    if (platform::Button* button = _closeButton.Get()) {
        button->Clicked.Unsubscribe(_closed);
    }
    if (_backButton != nullptr) {
        _backButton->EnabledBackButtonRaised.Unsubscribe(_back);
    }
}

// ApplyData records each league as it gets there, so a replay from 3 to 5 that is cut short at 4
// is saved as 4.
void UILeaderboardsView::OnDisable() {
    StopLoading();
    StopListening();
    SaveLastLeagueAndPlace();
}

// An attempts value of 2.4 gives floor 2 plus 1 = 3 steps, 0 gives 1 and a negative value gives 0.
// The default range of 1 to 3 therefore gives 2 to 4 steps, the 4 only at exactly 3.0.
int UILeaderboardsView::LoadingSteps(float attempts) {
    return attempts >= 0.0f ? static_cast<int>(std::floor(attempts)) + 1 : 0;
}

// The league test matters while several leagues are stacked, as more than one may hold a PLAYER
// row. The index holds only until rows changes.
int UILeaderboardsView::GetPlayerIndex(const std::vector<PvpLeaderboardItemData>& rows, int league,
                                       PvpLeaderboardItemData& row) {
    const auto found = std::find_if(rows.begin(), rows.end(), [league](const PvpLeaderboardItemData& item) {
        return item.League == league && item.PlayerType == ELeaderboardPlayerType::PLAYER;
    });
    if (found == rows.end()) {
        row = PvpLeaderboardItemData{};
        return -1;
    }
    row = *found;
    return static_cast<int>(found - rows.begin());
}

// With league 3 on the board and a target of 5, the rows of league 4 go in front and shift the
// existing indexes by nextRows.size(); with a target of 1, league 2 goes to the end and the
// indexes stay.
void UILeaderboardsView::StackLeague(std::vector<PvpLeaderboardItemData>& rows,
                                     const std::vector<PvpLeaderboardItemData>& nextRows, int league, int target) {
    rows.insert(league < target ? rows.begin() : rows.end(), nextRows.begin(), nextRows.end());
}

void UILeaderboardsView::GetLeagueData(std::vector<PvpLeaderboardItemData>& rows, int league, bool sort,
                                       bool setPlaces) {
    if (_leaderboard != nullptr) {
        _leaderboard->GetLeagueData(rows, league, sort, setPlaces);
    }
}

void UILeaderboardsView::TrackOpenAction(int league) {
    if (_analytics != nullptr) {
        _analytics->TrackOpen(league);
    }
}

// The last seen league follows the replay, so a score change in the middle of one restarts from
// the league reached, not from where the replay began.
void UILeaderboardsView::UpdateView() {
    if (_lastSeen != nullptr) {
        LoadAndShowData(_lastSeen->League);
    }
}

// The null test on _lastSeen stands for the other services too, as Construct sets them together.
// The last league and place must be loaded first, since the preload, the load and the analytics
// call read them.
void UILeaderboardsView::OnShowFinished() {
    if (_lastSeen == nullptr) {
        return;
    }
    LoadLastLeagueAndPlace(_preloadOnShown);
    if (_preloadOnShown) {
        _rows.clear();
        GetLeagueData(_rows, _lastSeen->League, true, true);
        PlaceImmediately(_lastSeen->League, _playerLeague->League());
    }
    if (platform::Text* text = _databaseIdText.Get()) {
        text->SetText(fmt::format("#{}", _enemiesData->DatabaseId()));
    }
    if (_loadOnShown) {
        LoadAndShowData(_lastSeen->League);
    } else {
        SetPanelActive(_updateDataPanel.Get(), false);
        SetPanelActive(_noInternetPanel.Get(), false);
    }
    TrackOpenAction(_lastSeen->League);
    // Drops the subscription of an earlier show; with two alive, one score change would start the
    // load twice.
    StopListening();
    _scoreChanged = _score->AmountChanged.Subscribe([this](int) {
        if (_updateIfScoreUpdated) {
            UpdateView();
        }
    });
}

// An id of 0 means no subscription. Resetting it lets hide, disable and destroy call this one
// after another, with the later calls doing nothing.
void UILeaderboardsView::StopListening() {
    if (_score != nullptr && _scoreChanged != 0) {
        _score->AmountChanged.Unsubscribe(_scoreChanged);
    }
    _scoreChanged = 0;
}

// Without force, a pair already known in memory wins over the store, which this class writes only
// when disabled. Missing keys fall back to the current league and place, so a first visit has no
// league change to replay.
void UILeaderboardsView::LoadLastLeagueAndPlace(bool force) {
    if (!_loadLastLeagueAndPosition) {
        return;
    }
    if (!force && _lastSeen->IsKnown()) {
        return;
    }
    _lastSeen->League = _store->GetInt(LeaderboardLastSeen::LeagueKey, _playerLeague->League());
    _lastSeen->Place = _store->GetInt(LeaderboardLastSeen::PlaceKey, _leaderboard->Place());
}

// An unknown pair is not written, so a screen disabled before it learned one leaves the stored
// values as they were.
void UILeaderboardsView::SaveLastLeagueAndPlace() {
    if (!_saveLastLeagueAndPosition || _lastSeen == nullptr || !_lastSeen->IsKnown()) {
        return;
    }
    _store->SetInt(LeaderboardLastSeen::LeagueKey, _lastSeen->League);
    _store->SetInt(LeaderboardLastSeen::PlaceKey, _lastSeen->Place);
    _store->Save();
}

// The source is replaced because a cancelled one would stop the next load at once. The flag is
// cleared here because a cancelled LoadingRoutine returns without touching it.
void UILeaderboardsView::StopLoading() {
    _loadingRoutine.Cancel();
    _loadingRoutine = platform::CancellationTokenSource();
    _loading = false;
}

// The running load is stopped first, as two routines would both write _rows. A null _random means
// Construct has not run.
void UILeaderboardsView::LoadAndShowData(int league) {
    StopLoading();
    if (_random == nullptr) {
        return;
    }
    _loading = true;
    LoadingRoutine(league, _loadingRoutine.Token()).Forget();
}

void UILeaderboardsView::SetPanelActive(platform::GameObject* panel, bool active) {
    if (panel != nullptr && panel->ActiveSelf() != active) {
        panel->SetActive(active);
    }
}

// The total wait is the delay plus the steps times one duration, drawn once for all steps: with a
// delay of 0.5, a duration of 0.4 and 3 steps, 0.5 + 3 × 0.4 = 1.7. The rows are read after the
// waits, so they reflect that moment.
platform::Task<void> UILeaderboardsView::LoadingRoutine(int league, platform::CancellationToken token) {
    try {
        SetPanelActive(_updateDataPanel.Get(), true);
        co_await platform::Delay(_random->NextFloat(_loadingDelay), platform::DelayType::Scaled, token);
        const float duration = _random->NextFloat(_loadingDuration);
        const int steps = LoadingSteps(_random->NextFloat(_loadingAttempts));
        for (int step = 0; step < steps; ++step) {
            platform::Log::Info("UILeaderboardsView", "LoadingRoutine",
                                fmt::format("updating the board of league {}: step {} of {}", league, step + 1, steps));
            co_await platform::Delay(duration, platform::DelayType::Scaled, token);
        }
        _rows.clear();
        GetLeagueData(_rows, league, true, true);
        SetPanelActive(_updateDataPanel.Get(), false);
        co_await ApplyData(league, token);
    } catch (const platform::OperationCanceledError&) {
        // Leaves _loading alone: StopLoading has already cleared it, and a newer load may have set
        // it again by the time this routine resumes.
        co_return;
    }
    _loading = false;
}

// From league 3 to a current league 5, the list scrolls to the player in 3, league 4 is stacked
// above and scrolled to, then league 5, where FinalStep ends the replay. The target is read once
// and reached moves by one each turn, so the two meet exactly. Empty rows end it early with the
// last seen pair unchanged.
platform::Task<void> UILeaderboardsView::ApplyData(int league, platform::CancellationToken token) {
    if (_rows.empty()) {
        co_return;
    }
    UILeaderboardsScrollView* scroll = _scrollView.Get();
    PvpLeaderboardItemData player;
    const int playerIndex = GetPlayerIndex(_rows, league, player);
    const int target = _playerLeague->League();
    if (scroll != nullptr) {
        scroll->SetDraggableState(false);
        if (league != _lastSeen->League || _lastSeen->Place != playerIndex) {
            scroll->SetAnimateChangingPlayerItemPosition(true);
        }
    }
    int reached = league;
    co_await PlaceAnimated(reached, target, token);
    while (true) {
        // Recorded before the reward is awaited, so a load stopped during its animation still
        // remembers this league.
        _lastSeen->League = reached;
        _lastSeen->Place = GetPlayerIndex(_rows, reached, player) >= 0 ? player.Place : -1;
        platform::Log::Info("UILeaderboardsView", "ApplyData",
                            fmt::format("league {} reached at place {} (board of league {})", reached,
                                        _lastSeen->Place, target));
        if (reached == target) {
            // Copied first, because FinalStep rewrites the last seen place from freshly read rows,
            // while the reward is judged by the place the replay reached. After a grant the second
            // FinalStep reads the rows again.
            const int place = _lastSeen->Place;
            FinalStep(target);
            if (co_await ApplyRewardIfNeed(reached, place, token)) {
                FinalStep(target);
            }
            co_return;
        }
        co_await ApplyRewardIfNeed(reached, _lastSeen->Place, token);
        const int next = reached < target ? reached + 1 : reached - 1;
        _leagueRows.clear();
        GetLeagueData(_leagueRows, next, true, true);
        StackLeague(_rows, _leagueRows, reached, target);
        // Rows stacked above move the player's row, say from index 7 to 57 after 50 new ones, so
        // the list jumps there before the next scroll. This must precede the change to OTHER
        // below, after which GetPlayerIndex would no longer find the row.
        PlaceImmediately(reached, target);
        // The player's old row stays in view as a plain row.
        if (const int old = GetPlayerIndex(_rows, reached, player); old >= 0) {
            _rows[static_cast<std::size_t>(old)].PlayerType = ELeaderboardPlayerType::OTHER;
            if (scroll != nullptr) {
                scroll->UpdateData(_rows);
            }
        }
        reached = next;
        co_await PlaceAnimated(reached, target, token);
    }
}

// If current has no player row, the index is -1 and the widgets get the values of a default row.
void UILeaderboardsView::SetScrollerData(int current, bool animated, bool force) {
    PvpLeaderboardItemData player;
    const int index = GetPlayerIndex(_rows, current, player);
    if (UILeaderboardsScrollView* scroll = _scrollView.Get()) {
        scroll->SetData(_rows);
        scroll->SetPlayerData(index, player, animated);
    }
    for (const platform::Ref<Players::UI::UIBaseLeaderboardInfo>& info : _leaderboardInfo) {
        if (Players::UI::UIBaseLeaderboardInfo* widget = info.Get()) {
            widget->ChangeLeagueAndPlace(current, player.Place, player.TotalScores, animated, force);
        }
    }
}

// Without a scroll view the widgets are still updated, since SetScrollerData runs before the null
// test.
void UILeaderboardsView::PlaceImmediately(int current, int target) {
    SetScrollerData(current, false, true);
    UILeaderboardsScrollView* scroll = _scrollView.Get();
    if (scroll == nullptr) {
        return;
    }
    PvpLeaderboardItemData player;
    const int index = GetPlayerIndex(_rows, current, player);
    const Alignment alignment = LeaderboardListLayout::AlignmentOf(current, target);
    scroll->UpdateSelection(index);
    scroll->SetLastAlignment(alignment);
    scroll->JumpTo(index, alignment);
}

platform::Task<void> UILeaderboardsView::PlaceAnimated(int current, int target, platform::CancellationToken token) {
    SetScrollerData(current, true, false);
    UILeaderboardsScrollView* scroll = _scrollView.Get();
    if (scroll == nullptr) {
        co_return;
    }
    PvpLeaderboardItemData player;
    const int index = GetPlayerIndex(_rows, current, player);
    scroll->ScrollToPlayer(index, platform::Ease::InCirc, LeaderboardListLayout::AlignmentOf(current, target));
    // The routine ends with this component, so the predicate may read its fields.
    co_await platform::WaitUntil(
        [this] {
            const UILeaderboardsScrollView* alive = _scrollView.Get();
            return alive == nullptr || !alive->IsScrolling();
        },
        token);
    co_await platform::NextFrame(token);
}

// The grant happens before any wait, so stopping the load during the animation does not take it
// back. The place is -1 when the league has no player row.
platform::Task<bool> UILeaderboardsView::ApplyRewardIfNeed(int league, int place, platform::CancellationToken token) {
    if (!_rewards->TryApplyReward(league, place, RewardPlacement)) {
        co_return false;
    }
    platform::Log::Info("UILeaderboardsView", "ApplyRewardIfNeed",
                        fmt::format("the first-place reward of league {} was granted", league));
    if (UILeaderboardRewardsPlayer* player = _rewardsPlayer.Get()) {
        player->Play({});
        co_await platform::WaitUntil(
            [this] {
                const UILeaderboardRewardsPlayer* alive = _rewardsPlayer.Get();
                return alive == nullptr || !alive->IsPlaying();
            },
            token);
    }
    co_return true;
}

// Replaces the stacked leagues with the target's rows alone, then undoes the drag block and the
// item animation that ApplyData switched on.
void UILeaderboardsView::FinalStep(int target) {
    _rows.clear();
    GetLeagueData(_rows, target, true, true);
    PlaceImmediately(target, target);
    PvpLeaderboardItemData player;
    _lastSeen->League = target;
    _lastSeen->Place = GetPlayerIndex(_rows, target, player) >= 0 ? player.Place : -1;
    if (UILeaderboardsScrollView* scroll = _scrollView.Get()) {
        scroll->SetDraggableState(true);
        scroll->SetAnimateChangingPlayerItemPosition(false);
    }
}

}  // namespace brevok::Pvp::Leaderboards::UI
