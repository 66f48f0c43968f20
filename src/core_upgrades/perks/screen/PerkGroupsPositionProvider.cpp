/*
 * Follows the attached view's scroll position, counted in cells, and converts rows to world
 * heights with it. Each scroll event updates _scrollPosition before the two events go out, so
 * listeners can ask for positions at once. Queries that read the view answer 0 when there is none.
 */
#include "core_upgrades/perks/screen/PerkGroupsPositionProvider.h"

#include <algorithm>
#include <cmath>

#include "core_upgrades/perks/model/PerkIndexCalculator.h"
#include "core_upgrades/perks/model/PerksConstants.h"
#include "core_upgrades/perks/screen/UIPerksScrollView.h"
#include "platform/ui/RectTransform.h"

namespace brevok::CoreUpgrades::Perks {

// Keeps _scrollPosition and _lastScrollerIndex, so after a new Attach the index event is raised
// only when the lowest row differs from the last one reported.
void PerkGroupsPositionProvider::Dispose() {
    if (UIPerksScrollView* view = _view.Get()) {
        view->ScrollerValueChanged.Unsubscribe(_valueSubscription);
    }
    _view = platform::Ref<UIPerksScrollView>();
    _valueSubscription = 0;
}

void PerkGroupsPositionProvider::Attach(UIPerksScrollView& view) {
    // Without this, a replaced view that still lives would go on calling this object.
    Dispose();
    _view = platform::Ref<UIPerksScrollView>(view);
    _valueSubscription =
        view.ScrollerValueChanged.Subscribe([this](float value) { OnScrollerValueChanged(value); });
}

void PerkGroupsPositionProvider::Detach(const UIPerksScrollView& view) {
    // A view that leaves after another has attached must not drop its successor.
    if (_view.Get() == &view) {
        Dispose();
    }
}

void PerkGroupsPositionProvider::OnScrollerValueChanged(float value) {
    const UIPerksScrollView* view = _view.Get();
    _scrollPosition = view != nullptr ? view->ConvertToScrollViewPosition(value) : 0.0f;
    const int first = GetFirstIndexOnScreen();
    if (first != _lastScrollerIndex) {
        // Stored before the event, so a handler that causes another scroll compares with the new
        // row.
        _lastScrollerIndex = first;
        ScrollerIndexChanged.Invoke(first);
    }
    ScrollerValueChanged.Invoke();
}

int PerkGroupsPositionProvider::GetFirstIndexOnScreen() const {
    const UIPerksScrollView* view = _view.Get();
    if (view == nullptr || view->CellInterval() <= 0.0f) {
        return 0;
    }
    const float offsetInCells = view->ScrollOffset() / view->CellInterval();
    // With 8 cells on screen, no offset and a scroll position of 99980.5, bottomItem is 8 + 99981
    // = 99989, the item just below the last visible one. It maps to row 10, and adding 1 gives row
    // 11.
    const int bottomItem =
        view->CellsOnScreen() + static_cast<int>(std::ceil(_scrollPosition - offsetInCells));
    // The room below row 0 holds no rows.
    return std::clamp(PerkIndexCalculator::GetReversedIndex(bottomItem) + 1, 0,
                      PerksConstants::MAX_COUNT - 1);
}

int PerkGroupsPositionProvider::CellsOnScreen() const {
    const UIPerksScrollView* view = _view.Get();
    return view != nullptr ? view->CellsOnScreen() : 0;
}

float PerkGroupsPositionProvider::GetPositionAtIndex(int row) const {
    const UIPerksScrollView* view = _view.Get();
    const platform::RectTransform* container = view != nullptr ? view->CellContainer() : nullptr;
    if (container == nullptr) {
        return 0.0f;
    }
    const float interval = view->CellInterval();
    const float offsetInCells = interval > 0.0f ? view->ScrollOffset() / interval : 0.0f;
    // Distance in cells from the list's top end to the row's lower edge: row 0 gives 100000, row
    // 99999 gives 1.
    const float cell = static_cast<float>(PerksConstants::MAX_COUNT - row);
    // 0 is the top edge of the scroll area, 1 its bottom edge.
    const float normalized = interval * (cell - (_scrollPosition - offsetInCells));
    const float half = view->ScrollViewHalfHeight();
    const platform::Rect rect = container->GetRect();
    const float centerY = rect.min.y + 0.5f * rect.size.y;
    // Maps 0 to centerY + half and 1 to centerY - half. Nothing is clamped, so rows off screen get
    // heights beyond the edges, which lets decorations run past them.
    return container->GetTransform().TransformPoint({0.0f, centerY + half - 2.0f * half * normalized}).y;
}

}  // namespace brevok::CoreUpgrades::Perks
