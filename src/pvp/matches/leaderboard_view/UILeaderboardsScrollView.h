// The leaderboard's list: the platform's recycling list over a scroll view, one row template per
// row, bound from the rows it was given (the context's selected index with them), and the
// player's row pinned over it. The pinned row follows every move of the list: straight to the
// player's row (clamped one cell's margin inside the viewport, LeaderboardListLayout) or, while
// moves are animated, toward where the player's row will stand once the list reaches the player at
// the last alignment, by at most one list unit per second. Template fields: "scrollView" (the
// ScrollView node), "cellTemplate" (a template key), "cellSize", "spacing", "topMargin",
// "bottomMargin", "reuseMarginCount", "playerCell" (the pinned UIPlayerLeaderboardsScrollRectCell,
// hidden until a player row is set), "animateChangingPlayerItemPosition".
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "pvp/matches/leaderboard/PvpLeaderboardItemData.h"
#include "pvp/matches/leaderboard_view/LeaderboardListLayout.h"
#include "pvp/matches/leaderboard_view/LeaderboardScrollContext.h"

namespace platform {
class ComponentRegistry;
class RecyclingList;
class ScrollView;
class UiSystem;
namespace di {
class ComponentInjectors;
class Container;
}  // namespace di
}  // namespace platform

namespace brevok::Pvp::Leaderboards::UI {

class UIPlayerLeaderboardsScrollRectCell;

class UILeaderboardsScrollView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::di::Container& container, platform::UiSystem& ui);

    // Shows rows (copied); the rows on screen are bound at once.
    void SetData(const std::vector<PvpLeaderboardItemData>& rows);
    void UpdateData(const std::vector<PvpLeaderboardItemData>& rows) { SetData(rows); }
    [[nodiscard]] const std::vector<PvpLeaderboardItemData>& Rows() const { return _rows; }
    // The pinned row shows row as the player's row at index (animated or not) and follows the list.
    void SetPlayerData(int index, const PvpLeaderboardItemData& row, bool animated);
    void SetPlayerItemData(int index, const PvpLeaderboardItemData& row, bool animated) {
        SetPlayerData(index, row, animated);
    }
    // Moves at once so that index sits at the alignment.
    void JumpTo(int index, Alignment alignment);
    void JumpToPlayer(int index, Alignment alignment) { JumpTo(index, alignment); }
    // Selects index and scrolls there at the alignment over ScrollToPlayerDuration from the
    // selection before.
    void ScrollToPlayer(int index, platform::Ease ease, Alignment alignment);
    // Scrolls to index at the alignment over duration seconds (unscaled); the alignment becomes
    // the one the pinned row aims at.
    void ScrollTo(int index, float duration, platform::Ease ease, Alignment alignment);
    // True while a scroll runs.
    [[nodiscard]] bool IsScrolling() const;
    // The context's selected index; the rows on screen are bound again when it changes.
    void UpdateSelection(int index);
    void SetLastAlignment(Alignment alignment) { _lastAlignment = alignment; }
    void SetAnimateChangingPlayerItemPosition(bool animate) { _animateChangingPlayerItemPosition = animate; }
    [[nodiscard]] bool AnimateChangingPlayerItemPosition() const { return _animateChangingPlayerItemPosition; }
    // Dragging allowed or blocked.
    void SetDraggableState(bool draggable);

    [[nodiscard]] const LeaderboardScrollContext& Context() const { return _context; }
    [[nodiscard]] int PlayerIndex() const { return _playerIndex; }
    [[nodiscard]] UIPlayerLeaderboardsScrollRectCell* PlayerCell() const { return _playerCell.Get(); }
    // The list's geometry now.
    [[nodiscard]] LeaderboardListLayout Layout() const;
    // Null before the first rows.
    [[nodiscard]] platform::RecyclingList* List() const { return _list.Get(); }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Makes the recycling list on first use; null without a scroll view.
    platform::RecyclingList* Initialize();
    void BindCell(int index, platform::GameObject& cell);
    void OnScrollerMoved(float scrollerPosition);
    // Places the pinned row for the list standing at scrollPosition; stepping when moves are
    // animated (by the frame's unscaled time), straight there otherwise.
    void UpdatePlayerCellPosition(float scrollPosition, bool step);

    platform::Ref<platform::ScrollView> _scrollView;
    std::string _cellTemplate = "ui/pvp/leaderboard_cell";
    float _cellSize = 150.0f;
    float _spacing = 0.0f;
    float _topMargin = 0.0f;
    float _bottomMargin = 0.0f;
    int _reuseMarginCount = 2;
    platform::Ref<UIPlayerLeaderboardsScrollRectCell> _playerCell;
    bool _animateChangingPlayerItemPosition = false;
    Alignment _lastAlignment = Alignment::Middle;

    platform::di::Container* _container = nullptr;
    platform::UiSystem* _ui = nullptr;
    platform::Ref<platform::RecyclingList> _list;
    platform::SubscriptionId _moved = 0;
    std::vector<PvpLeaderboardItemData> _rows;
    LeaderboardScrollContext _context;
    int _playerIndex = -1;
};

}  // namespace brevok::Pvp::Leaderboards::UI
