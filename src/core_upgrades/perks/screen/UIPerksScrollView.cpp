/*
 * Drives a recycling list that shows the perk rows with a small set of reused cells. The list is
 * built on first need by Initialize; SetData then gives it the rows and sizes, and the list calls
 * BindCell when a cell takes a position. JumpToIndex and ScrollToIndex move it, and
 * ScrollerValueChanged passes its movement on to listeners. PerksController and
 * PerkGroupsPositionProvider reach the view because it attaches itself to both.
 */
#include "core_upgrades/perks/screen/UIPerksScrollView.h"

#include <algorithm>
#include <cmath>

#include "core_upgrades/perks/model/PerksGroupDataPseudoInfinityList.h"
#include "core_upgrades/perks/screen/PerkGroupsPositionProvider.h"
#include "core_upgrades/perks/screen/PerksController.h"
#include "core_upgrades/perks/screen/UIPerksScrollRectCell.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiSystem.h"

namespace brevok::CoreUpgrades::Perks {

void UIPerksScrollView::Register(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPerksScrollView>(registry, "UIPerksScrollView")
        .Field("scrollView", &UIPerksScrollView::_scrollView)
        .Field("cellTemplate", &UIPerksScrollView::_cellTemplate)
        .Field("cellSize", &UIPerksScrollView::_cellSize)
        .Field("spacing", &UIPerksScrollView::_spacing);
}

// The members are set before the Attach calls, so the view is complete when the two services learn
// of it. OnDestroy detaches from both.
void UIPerksScrollView::Construct(platform::di::Container& container, platform::UiSystem& ui,
                                  PerksController& controller, PerkGroupsPositionProvider& positions) {
    _container = &container;
    _ui = &ui;
    _controller = &controller;
    _positions = &positions;
    controller.Attach(*this);
    positions.Attach(*this);
}

// Each part may be absent: the list if Initialize never succeeded, the services if Construct never
// ran.
void UIPerksScrollView::OnDestroy() {
    if (platform::RecyclingList* list = _list.Get()) {
        list->ValueChanged.Unsubscribe(_valueSubscription);
    }
    if (_controller != nullptr) {
        _controller->Detach(*this);
    }
    if (_positions != nullptr) {
        _positions->Detach(*this);
    }
}

// Returns the existing list or builds it. A failed build stores nothing, so the next call tries
// again and logs again; callers must handle null.
platform::RecyclingList* UIPerksScrollView::Initialize() {
    if (_list.Get() != nullptr) {
        return _list.Get();
    }
    platform::ScrollView* view = _scrollView.Get();
    if (view == nullptr || view->Content() == nullptr) {
        platform::Log::Error("UIPerksScrollView", "Initialize",
                             GetGameObject().Path() + ": no scroll view with a content");
        return nullptr;
    }
    platform::RecyclingList& list = GetGameObject().AddComponent<platform::RecyclingList>();
    list.SetScrollView(view);
    list.SetItemSize(_cellSize);
    list.SetSpacing(_spacing);
    // The first callback creates a cell, the second fills it for a position. The list calls them
    // later, so they read the members as they are then.
    list.Setup(
        [this](platform::RectTransform& content) -> platform::GameObject* {
            // _ui and _container are set together in Construct, so this one check covers both.
            if (_ui == nullptr) {
                return nullptr;
            }
            return _ui->Instantiate(_cellTemplate, content.GetGameObject(), _container);
        },
        [this](int index, platform::GameObject& cell) { BindCell(index, cell); });
    // The id is kept for OnDestroy; the list's value is forwarded unchanged.
    _valueSubscription =
        list.ValueChanged.Subscribe([this](float value) { ScrollerValueChanged.Invoke(value); });
    _list = platform::Ref<platform::RecyclingList>(list);
    return &list;
}

// Runs again for the same cell when it is recycled to another position. Positions outside 0 to
// Count() - 1 leave the cell as it was.
void UIPerksScrollView::BindCell(int index, platform::GameObject& cell) {
    UIPerksScrollRectCell* perksCell = cell.GetComponent<UIPerksScrollRectCell>();
    if (perksCell == nullptr || _items == nullptr || index < 0 || index >= _items->Count()) {
        return;
    }
    // PerksScrollCellUpdater later reads this index to refresh the cell in place, so it must match
    // the row filled below.
    perksCell->SetIndex(index);
    // _row is one buffer shared by all cells and overwritten at the next bind, so a content must
    // copy what it wants to keep.
    _items->Fill(index, _row);
    perksCell->UpdateContent(_row);
}

// Runs before any jump that should land on a row, since it sets the count and padding the list
// works with.
void UIPerksScrollView::SetData(const PerksGroupDataPseudoInfinityList& items) {
    platform::RecyclingList* list = Initialize();
    if (list == nullptr) {
        return;
    }
    // Set before SetCount and Refresh, because BindCell ignores cells while _items is null. Only
    // the address is kept, so items must outlive its use here.
    _items = &items;
    const platform::RectTransform* container = CellContainer();
    // Half the visible height. With a viewport of 1000 and cells of 200 the padding is 500 - 100 =
    // 400, which puts the centre of row 0 at 500, the middle. A viewport shorter than a cell would
    // give a negative value, so it is held at 0.
    _scrollViewHalfHeight = container != nullptr ? 0.5f * container->Size().y : 0.0f;
    // Room below row 0, so that the lowest rows can be brought to the middle like any other.
    list->SetPadding(0.0f, std::max(0.0f, _scrollViewHalfHeight - 0.5f * _cellSize));
    list->SetCount(items.Count());
    list->Refresh();
    const float interval = list->CellInterval();
    // The interval is one cell's step as a share of the visible height: 0.3 gives 3.33, rounded up
    // to 4 so that a partly visible cell counts. The check avoids dividing by zero.
    _cellsOnScreen = interval > 0.0f ? static_cast<int>(std::ceil(1.0f / interval)) : 0;
    // The content was sized anew: its rows may now sit elsewhere.
    ScrollerValueChanged.Invoke(list->ScrollerPosition());
}

// Gives the alignment as a fraction of the visible height, from 0 at the top to 1 at the bottom.
float UIPerksScrollView::Normalized(Alignment alignment) {
    switch (alignment) {
        case Alignment::Upper:
            return 0.0f;
        case Alignment::Middle:
            return 0.5f;
        case Alignment::Lower:
            return 1.0f;
    }
    // Reached only by a value outside the enum's cases, which is treated as Upper.
    return 0.0f;
}

// Moves at once, without animation; does nothing when the list cannot be built.
void UIPerksScrollView::JumpToIndex(int index, Alignment alignment) {
    if (platform::RecyclingList* list = Initialize()) {
        list->Refresh();
        list->JumpTo(index, Normalized(alignment));
    }
}

// Same steps as JumpToIndex, but the move takes duration and follows ease.
void UIPerksScrollView::ScrollToIndex(int index, float duration, platform::Ease ease, Alignment alignment) {
    if (platform::RecyclingList* list = Initialize()) {
        list->Refresh();
        list->ScrollTo(index, Normalized(alignment), duration, ease);
    }
}

// Const, so it does not build the list; until one exists the answer is 0.
float UIPerksScrollView::ConvertToScrollViewPosition(float scrollerPosition) const {
    const platform::RecyclingList* list = _list.Get();
    return list != nullptr ? list->ToScrollPosition(scrollerPosition) : 0.0f;
}

// This is the viewport, not the scrolled content, so its size is the visible area that SetData
// measures.
platform::RectTransform* UIPerksScrollView::CellContainer() const {
    platform::ScrollView* view = _scrollView.Get();
    return view != nullptr ? &view->Viewport() : nullptr;
}

float UIPerksScrollView::ScrollOffset() const {
    const platform::RecyclingList* list = _list.Get();
    return list != nullptr ? list->CellOffset() : 0.0f;
}

// A result of 0 can mean that no list exists yet, so check it before dividing, as SetData does.
float UIPerksScrollView::CellInterval() const {
    const platform::RecyclingList* list = _list.Get();
    return list != nullptr ? list->CellInterval() : 0.0f;
}

}  // namespace brevok::CoreUpgrades::Perks
