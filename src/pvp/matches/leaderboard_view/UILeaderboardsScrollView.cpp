/*
 * Feeds leaderboard rows to a recycling list and keeps the player's pinned row in step with it.
 * The list is made on the first call that needs it; from then on it asks this component to create
 * cells and bind them from _rows, and reports each move. A move is turned into a list position,
 * and the pinned row is placed from that and from the geometry in Layout. The player index, the
 * last alignment and the animation flag together decide where the pinned row goes, and a negative
 * index leaves it where it is.
 */
#include "pvp/matches/leaderboard_view/UILeaderboardsScrollView.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiSystem.h"
#include "pvp/matches/leaderboard_view/UIPlayerLeaderboardsScrollRectCell.h"

namespace brevok::Pvp::Leaderboards::UI {

void UILeaderboardsScrollView::Register(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILeaderboardsScrollView>(registry, "UILeaderboardsScrollView")
        .Field("scrollView", &UILeaderboardsScrollView::_scrollView)
        .Field("cellTemplate", &UILeaderboardsScrollView::_cellTemplate)
        .Field("cellSize", &UILeaderboardsScrollView::_cellSize)
        .Field("spacing", &UILeaderboardsScrollView::_spacing)
        .Field("topMargin", &UILeaderboardsScrollView::_topMargin)
        .Field("bottomMargin", &UILeaderboardsScrollView::_bottomMargin)
        .Field("reuseMarginCount", &UILeaderboardsScrollView::_reuseMarginCount)
        .Field("playerCell", &UILeaderboardsScrollView::_playerCell)
        .Field("animateChangingPlayerItemPosition", &UILeaderboardsScrollView::_animateChangingPlayerItemPosition);
}

void UILeaderboardsScrollView::Construct(platform::di::Container& container, platform::UiSystem& ui) {
    _container = &container;
    _ui = &ui;
}

// Binds the rows on screen again, for a list that already exists; before the first Initialize
// there is nothing to refresh.
void UILeaderboardsScrollView::OnEnable() {
    if (platform::RecyclingList* list = _list.Get()) {
        list->Refresh();
    }
}

void UILeaderboardsScrollView::OnDestroy() {
    // The handler captures this, so it must not outlive the component. The list is reached through
    // its Ref because it may already have been destroyed.
    if (platform::RecyclingList* list = _list.Get()) {
        list->ValueChanged.Unsubscribe(_moved);
    }
    if (_ui != nullptr) {
        if (UIPlayerLeaderboardsScrollRectCell* cell = _playerCell.Get()) {
            // The pinned row's tweens run in the UI system's manager, so they are ended here and
            // not left to run on after the view.
            cell->KillTweens(_ui->Tweens());
        }
    }
}

platform::RecyclingList* UILeaderboardsScrollView::Initialize() {
    // Later calls return the same list, so the setup and the subscription below happen once.
    if (platform::RecyclingList* list = _list.Get()) {
        return list;
    }
    platform::ScrollView* view = _scrollView.Get();
    // Nothing is stored on failure, so the next call tries again and logs again.
    if (view == nullptr || view->Content() == nullptr) {
        platform::Log::Error("UILeaderboardsScrollView", "Initialize",
                             GetGameObject().Path() + ": no scroll view with a content");
        return nullptr;
    }
    platform::RecyclingList& list = GetGameObject().AddComponent<platform::RecyclingList>();
    list.SetScrollView(view);
    list.SetItemSize(_cellSize);
    list.SetSpacing(_spacing);
    list.SetPadding(_topMargin, _bottomMargin);
    // Both callbacks read members when they run, not now, so cells bound later see the current
    // _rows and template key.
    list.Setup(
        [this](platform::RectTransform& content) -> platform::GameObject* {
            return _ui != nullptr ? _ui->Instantiate(_cellTemplate, content.GetGameObject(), _container) : nullptr;
        },
        [this](int index, platform::GameObject& cell) { BindCell(index, cell); });
    _moved = list.ValueChanged.Subscribe([this](float position) { OnScrollerMoved(position); });
    _list = platform::Ref<platform::RecyclingList>(list);
    // Hidden until the first player row is set.
    if (UIPlayerLeaderboardsScrollRectCell* cell = _playerCell.Get()) {
        cell->GetGameObject().SetActive(false);
    }
    return &list;
}

void UILeaderboardsScrollView::BindCell(int index, platform::GameObject& cell) {
    // An index outside the current rows leaves the cell's content as it was.
    if (index < 0 || index >= static_cast<int>(_rows.size())) {
        return;
    }
    if (auto* row = cell.GetComponent<UILeaderboardsScrollRectCell>()) {
        row->UpdateContent(_rows[static_cast<std::size_t>(index)]);
    }
}

void UILeaderboardsScrollView::SetData(const std::vector<PvpLeaderboardItemData>& rows) {
    platform::RecyclingList* list = Initialize();
    // The rows are stored before the list is told the count, because binding reads _rows. They are
    // kept even when no list could be made, so Rows() and Layout() still reflect them.
    _rows = rows;
    if (list == nullptr) {
        return;
    }
    list->SetCount(static_cast<int>(_rows.size()));
    // The count alone may be the same as before while the contents differ, so the rows on screen
    // are bound again explicitly.
    list->Refresh();
}

LeaderboardListLayout UILeaderboardsScrollView::Layout() const {
    // Built anew on each call, so a changed row count or viewport height is taken into account at
    // once. Without a scroll view the viewport keeps the layout's default.
    LeaderboardListLayout layout;
    layout.cellSize = _cellSize;
    layout.spacing = _spacing;
    layout.startPadding = _topMargin;
    layout.endPadding = _bottomMargin;
    layout.reuseMarginCount = _reuseMarginCount;
    layout.count = static_cast<int>(_rows.size());
    if (const platform::ScrollView* view = _scrollView.Get()) {
        layout.viewport = view->Viewport().Size().y;
    }
    return layout;
}

void UILeaderboardsScrollView::SetPlayerData(int index, const PvpLeaderboardItemData& row, bool animated) {
    // Making the list also hides the pinned row, so this has to come before the row is activated
    // below; otherwise a first call would show it and a later Initialize would hide it again.
    Initialize();
    _playerIndex = index;
    UIPlayerLeaderboardsScrollRectCell* cell = _playerCell.Get();
    if (cell == nullptr || _ui == nullptr) {
        return;
    }
    if (!cell->GetGameObject().ActiveSelf()) {
        cell->GetGameObject().SetActive(true);
    }
    cell->SetData(row, animated, _ui->Tweens());
    const platform::RecyclingList* list = _list.Get();
    // Placed directly even when moves are animated, so a new player index takes effect without
    // waiting for the list to move. With no list, the position is taken as 0.
    UpdatePlayerCellPosition(list != nullptr ? list->ScrollPosition() : 0.0f, false);
}

// Leaves _lastAlignment alone, unlike ScrollTo, so an animated pinned row keeps aiming at the
// alignment set before.
void UILeaderboardsScrollView::JumpTo(int index, Alignment alignment) {
    if (platform::RecyclingList* list = Initialize()) {
        list->JumpTo(index, LeaderboardListLayout::Normalized(alignment));
    }
}

void UILeaderboardsScrollView::ScrollToPlayer(int index, platform::Ease ease, Alignment alignment) {
    // The duration depends on the selection being left, so it is computed before UpdateSelection
    // overwrites it. Going from row 40 to row 10, it is worked out from 40 and 10; in the other
    // order both would be 10.
    const float duration = LeaderboardListLayout::ScrollToPlayerDuration(_context.SelectedIndex, index,
                                                                         static_cast<int>(_rows.size()));
    UpdateSelection(index);
    ScrollTo(index, duration, ease, alignment);
}

void UILeaderboardsScrollView::ScrollTo(int index, float duration, platform::Ease ease, Alignment alignment) {
    // Stored before the scroll starts, so the moves it causes already step the pinned row toward
    // the new alignment.
    _lastAlignment = alignment;
    if (platform::RecyclingList* list = Initialize()) {
        list->ScrollTo(index, LeaderboardListLayout::Normalized(alignment), duration, ease);
    }
}

bool UILeaderboardsScrollView::IsScrolling() const {
    const platform::RecyclingList* list = _list.Get();
    return list != nullptr && list->IsScrolling();
}

void UILeaderboardsScrollView::UpdateSelection(int index) {
    if (_context.SelectedIndex == index) {
        return;
    }
    _context.SelectedIndex = index;
    // Uses the existing list and does not create one; the selection is stored either way.
    if (platform::RecyclingList* list = _list.Get()) {
        list->Refresh();
    }
}

void UILeaderboardsScrollView::SetDraggableState(bool draggable) {
    if (platform::ScrollView* view = _scrollView.Get()) {
        view->SetDragEnabled(draggable);
    }
}

void UILeaderboardsScrollView::OnScrollerMoved(float scrollerPosition) {
    const platform::RecyclingList* list = _list.Get();
    if (list != nullptr) {
        // The scroller reports its own position, which the list converts into the scroll position
        // that RowPosition works with.
        UpdatePlayerCellPosition(list->ToScrollPosition(scrollerPosition), _animateChangingPlayerItemPosition);
    }
}

void UILeaderboardsScrollView::UpdatePlayerCellPosition(float scrollPosition, bool step) {
    UIPlayerLeaderboardsScrollRectCell* cell = _playerCell.Get();
    if (cell == nullptr || _playerIndex < 0) {
        return;
    }
    const LeaderboardListLayout layout = Layout();
    if (!step) {
        // Follows the player's row at the list's present position, held inside the viewport by the
        // clamp when that row is scrolled out of view.
        cell->SetCurrentPosition(layout.ClampPinned(layout.RowPosition(_playerIndex, scrollPosition)), layout.viewport);
        return;
    }
    // The target is worked out for a list already resting on the player's row, not for
    // scrollPosition, so it stays the same while the list is still moving.
    const float settled = layout.ScrollPositionFor(_playerIndex, LeaderboardListLayout::Normalized(_lastAlignment));
    const float target = layout.ClampPinned(layout.RowPosition(_playerIndex, settled));
    // Unscaled time keeps the step independent of the game's time scale. At one list unit per
    // second, a frame of 0.02 s moves the row by at most 0.02.
    const float delta = static_cast<float>(GetScene().Runtime().GetClock().UnscaledDeltaTime());
    cell->SetCurrentPosition(LeaderboardListLayout::StepToward(cell->CurrentPosition(), target, delta),
                             layout.viewport);
}

}  // namespace brevok::Pvp::Leaderboards::UI
