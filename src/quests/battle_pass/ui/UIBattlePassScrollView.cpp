/*
 * Builds a recycling list on first use, feeds its rows from the snapshot it holds, and converts
 * row indexes into world positions. SetContent and OnScreenOpened move the list directly, while
 * LateUpdate compares the viewport size and scroll position with the last recorded ones to notice
 * scrolling and resizing. UIBattlePassScrollLayout is a thin front for other widgets: it takes
 * 1-based levels, asks the view for 0-based rows and falls back to zeros when no view is set.
 */
#include "quests/battle_pass/ui/UIBattlePassScrollView.h"

#include <algorithm>
#include <cmath>

#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiSystem.h"
#include "quests/battle_pass/screen/BattlePassScreenController.h"
#include "quests/battle_pass/ui/UIBattlePassLevelCell.h"

namespace brevok::BattlePass {

void UIBattlePassScrollView::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattlePassScrollView>(registry, "UIBattlePassScrollView")
        .Field("scrollView", &UIBattlePassScrollView::_scrollView)
        .Field("cellTemplate", &UIBattlePassScrollView::_cellTemplate)
        .Field("cellSize", &UIBattlePassScrollView::_cellSize)
        .Field("spacing", &UIBattlePassScrollView::_spacing)
        .Field("topPadding", &UIBattlePassScrollView::_topPadding)
        .Field("bottomPadding", &UIBattlePassScrollView::_bottomPadding);
}

void UIBattlePassScrollView::Construct(platform::di::Container& container, platform::UiSystem& ui,
                                       BattlePassScreenController& screen,
                                       project::Rewards::RewardsIconsProvider& icons) {
    _container = &container;
    _ui = &ui;
    _context.ScreenController = &screen;
    _context.RewardsIconsProvider = &icons;
}

// Creates the list on the first successful call and returns the same one afterwards. A failure
// stores nothing, so the next call tries again.
platform::RecyclingList* UIBattlePassScrollView::Initialize() {
    if (platform::RecyclingList* list = _list.Get()) {
        return list;
    }
    platform::ScrollView* view = _scrollView.Get();
    if (view == nullptr || view->Content() == nullptr) {
        platform::Log::Error("UIBattlePassScrollView", "Initialize",
                             GetGameObject().Path() + ": no scroll view with a content");
        return nullptr;
    }
    platform::RecyclingList& list = GetGameObject().AddComponent<platform::RecyclingList>();
    list.SetScrollView(view);
    list.SetItemSize(_cellSize);
    list.SetSpacing(_spacing);
    list.SetPadding(_topPadding, _bottomPadding);
    // The list takes two callbacks: the first creates a cell under the content, the second fills a
    // cell for a row index. Cells are reused for different rows, so what depends on the level
    // belongs in the second.
    list.Setup(
        [this](platform::RectTransform& content) -> platform::GameObject* {
            platform::GameObject* cell =
                _ui != nullptr ? _ui->Instantiate(_cellTemplate, content.GetGameObject(), _container)
                               : nullptr;
            // The context is handed over once per created cell, not on each bind.
            if (auto* row = cell != nullptr ? cell->GetComponent<UIBattlePassLevelCell>() : nullptr) {
                row->Initialize(_context);
            }
            return cell;
        },
        [this](int index, platform::GameObject& cell) { BindCell(index, cell); });
    _list = platform::Ref<platform::RecyclingList>(list);
    return &list;
}

void UIBattlePassScrollView::BindCell(int index, platform::GameObject& cell) {
    const std::vector<BattlePassLevelData>& levels =
        _snapshot != nullptr ? _snapshot->LevelList() : BattlePassScreenSnapshot{}.LevelList();
    // An index outside the levels leaves the cell with its previous name and content.
    if (index < 0 || index >= static_cast<int>(levels.size())) {
        return;
    }
    if (auto* row = cell.GetComponent<UIBattlePassLevelCell>()) {
        // Rows are found by their level (input scripts, logs), whichever row shows it now.
        cell.SetName("level_" + std::to_string(index + 1));
        row->UpdateContent(levels[static_cast<std::size_t>(index)]);
    }
}

void UIBattlePassScrollView::SetContent(const BattlePassScreenSnapshotPtr& snapshot) {
    platform::RecyclingList* list = Initialize();
    // Stored before the list is touched, because BindCell reads the levels from here while the
    // rows update. The count is also kept when the list could not be built, so LevelsCount still
    // matches the snapshot.
    _snapshot = snapshot;
    _levelsCount = snapshot != nullptr ? static_cast<int>(snapshot->LevelList().size()) : 0;
    if (list == nullptr) {
        return;
    }
    list->SetCount(_levelsCount);
    list->UpdateRows();
    list->Refresh();
    // Recording the new state here keeps LateUpdate from reporting this update as a scroll;
    // SetContent itself raises no event.
    _lastViewportSize = ViewportSize();
    _lastScrollerPosition = list->ScrollerPosition();
}

void UIBattlePassScrollView::OnScreenOpened(const BattlePassScreenSnapshot& snapshot) {
    platform::RecyclingList* list = Initialize();
    if (list == nullptr || snapshot.LevelList().empty()) {
        return;
    }
    // The list clamps at its ends: level 1 opens at the start, the last level at the end.
    const int index =
        std::clamp(snapshot.ReachedLevel - 1, 0, static_cast<int>(snapshot.LevelList().size()) - 1);
    // The level is 1-based and the row 0-based: with 30 levels, reached level 12 gives row 11,
    // level 0 gives row 0 and level 35 gives row 29. The 0.5 asks for the middle of the viewport.
    list->JumpTo(index, 0.5f);
    list->UpdateRows();
    _lastScrollerPosition = list->ScrollerPosition();
    // Raised by hand, because the position has just been recorded and LateUpdate would see no
    // difference.
    ScrollerValueChanged.Invoke();
}

// Runs late in the frame so that movement made earlier in it is picked up the same frame.
void UIBattlePassScrollView::LateUpdate() {
    platform::RecyclingList* list = _list.Get();
    if (list == nullptr) {
        return;
    }
    const glm::vec2 viewport = ViewportSize();
    const glm::vec2 delta = viewport - _lastViewportSize;
    // Compares the squared length, so a change of about 0.00001 units or more counts as a resize.
    // This branch also records the scroll position and returns, which gives one event when size
    // and position change together.
    if (delta.x * delta.x + delta.y * delta.y >= 1e-10f) {
        list->UpdateRows();
        _lastViewportSize = viewport;
        _lastScrollerPosition = list->ScrollerPosition();
        ScrollerValueChanged.Invoke();
        return;
    }
    const float position = list->ScrollerPosition();
    if (position != _lastScrollerPosition) {
        _lastScrollerPosition = position;
        ScrollerValueChanged.Invoke();
    }
}

void UIBattlePassScrollView::OnDestroy() {
    _snapshot.reset();
}

glm::vec2 UIBattlePassScrollView::ViewportSize() const {
    const platform::ScrollView* view = _scrollView.Get();
    return view != nullptr ? view->Viewport().Size() : glm::vec2(0.0f);
}

// Divides the content's world height by its local height: 2000 local units shown as 10 world units
// give 0.005. Missing content or a zero height gives 1, which avoids a division by zero.
float UIBattlePassScrollView::WorldScale() const {
    const platform::ScrollView* view = _scrollView.Get();
    const platform::RectTransform* content = view != nullptr ? view->Content() : nullptr;
    if (content == nullptr) {
        return 1.0f;
    }
    const float local = content->GetRect().size.y;
    return local > 0.0f ? content->WorldRect().size.y / local : 1.0f;
}

// Works from the cell metrics and not from a live cell, so it also answers for rows that are
// scrolled out of view and have no cell. The offset is in content units and is scaled here, so
// callers must not scale it themselves.
glm::vec2 UIBattlePassScrollView::GetItemWorldPosition(int index, float offset) const {
    const platform::ScrollView* view = _scrollView.Get();
    const platform::RectTransform* content = view != nullptr ? view->Content() : nullptr;
    if (content == nullptr) {
        return glm::vec2(0.0f);
    }
    const platform::Rect world = content->WorldRect();
    const float scale = WorldScale();
    // Distance from the content's top edge to the row's centre. With 200-unit cells and no spacing
    // or padding, row 2 lies at 2 * 200 + 100 = 500. World y grows upwards, so this is subtracted
    // while a positive offset raises the point.
    const float fromTop = _topPadding + static_cast<float>(index) * (_cellSize + _spacing) + _cellSize * 0.5f;
    return {world.Center().x, world.Max().y - fromTop * scale + offset * scale};
}

bool UIBattlePassScrollView::TryGetBufferedVisibleLevelRange(int& first, int& last) const {
    first = 0;
    last = 0;
    const platform::ScrollView* view = _scrollView.Get();
    if (view == nullptr || _levelsCount == 0) {
        return false;
    }
    const platform::Rect viewport = view->Viewport().WorldRect();
    const float scale = WorldScale();
    const float h = _cellSize * scale;
    const float step = (_cellSize + _spacing) * scale;
    // Centre of the first row; row i is centred at c - i * step, and the two bounds below solve
    // this for i.
    const float c = GetItemWorldPosition(0).y;
    const float top = viewport.Max().y;
    const float bottom = viewport.min.y;
    // Keeps rows that reach into the viewport extended by one row height at both ends; the final +
    // 1 turns a row into a level. With h and step 200, top 1000, bottom 0, c 1850 and 30 levels,
    // first is ceil(2.75) + 1 = 4 and last is floor(10.75) + 1 = 11, while levels 5 to 10 are
    // really in view.
    first = std::max(1, static_cast<int>(std::ceil((c - (top + h) - h * 0.5f) / step)) + 1);
    last = std::min(_levelsCount, static_cast<int>(std::floor((c - (bottom - h) + h * 0.5f) / step)) + 1);
    // Clamping to the existing levels leaves the bounds crossed when the extended viewport lies
    // wholly past either end of the list.
    if (last < first) {
        first = 0;
        last = 0;
        return false;
    }
    return true;
}

void UIBattlePassScrollLayout::Register(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattlePassScrollLayout>(registry, "UIBattlePassScrollLayout")
        .Field("scrollView", &UIBattlePassScrollLayout::_scrollView);
}

// Points at the view's own event, so it must not be used after the view is gone.
platform::Event<>* UIBattlePassScrollLayout::ScrollerValueChanged() const {
    UIBattlePassScrollView* view = _scrollView.Get();
    return view != nullptr ? &view->ScrollerValueChanged : nullptr;
}

float UIBattlePassScrollLayout::GetLevelWorldYPosition(int level) const {
    const UIBattlePassScrollView* view = _scrollView.Get();
    return view != nullptr ? view->GetItemWorldPosition(level - 1).y : 0.0f;
}

// Half a cell above the centre, in content units; the view scales it.
float UIBattlePassScrollLayout::GetLevelTopWorldPosition(int level) const {
    const UIBattlePassScrollView* view = _scrollView.Get();
    return view != nullptr ? view->GetItemWorldPosition(level - 1, view->CellSize() * 0.5f).y : 0.0f;
}

float UIBattlePassScrollLayout::GetLevelBottomWorldPosition(int level) const {
    const UIBattlePassScrollView* view = _scrollView.Get();
    return view != nullptr ? view->GetItemWorldPosition(level - 1, -view->CellSize() * 0.5f).y : 0.0f;
}

// Same point as GetLevelBottomWorldPosition, with the x of the content's centre as well.
glm::vec2 UIBattlePassScrollLayout::GetLevelBottomWorldPoint(int level) const {
    const UIBattlePassScrollView* view = _scrollView.Get();
    return view != nullptr ? view->GetItemWorldPosition(level - 1, -view->CellSize() * 0.5f)
                           : glm::vec2(0.0f);
}

float UIBattlePassScrollLayout::GetTrackStartWorldPosition() const {
    return GetLevelTopWorldPosition(1);
}

// An empty list is treated as having one level, so the track keeps the length of one row instead
// of ending above its start.
float UIBattlePassScrollLayout::GetTrackEndWorldPosition() const {
    const UIBattlePassScrollView* view = _scrollView.Get();
    return GetLevelBottomWorldPosition(view != nullptr ? std::max(view->LevelsCount(), 1) : 1);
}

bool UIBattlePassScrollLayout::TryGetBufferedVisibleLevelRange(int& first, int& last) const {
    const UIBattlePassScrollView* view = _scrollView.Get();
    if (view == nullptr) {
        first = 0;
        last = 0;
        return false;
    }
    return view->TryGetBufferedVisibleLevelRange(first, last);
}

}  // namespace brevok::BattlePass
