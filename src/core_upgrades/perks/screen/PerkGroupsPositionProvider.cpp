#include "core_upgrades/perks/screen/PerkGroupsPositionProvider.h"

#include <cmath>

#include "core_upgrades/perks/model/PerkIndexCalculator.h"
#include "core_upgrades/perks/model/PerksConstants.h"
#include "core_upgrades/perks/screen/UIPerksScrollView.h"
#include "platform/ui/RectTransform.h"

namespace brevok::CoreUpgrades::Perks {

void PerkGroupsPositionProvider::Dispose() {
    if (_view != nullptr) {
        _view->ScrollerValueChanged.Unsubscribe(_valueSubscription);
    }
    _view = nullptr;
    _valueSubscription = 0;
}

void PerkGroupsPositionProvider::Attach(UIPerksScrollView& view) {
    Dispose();
    _view = &view;
    _valueSubscription = view.ScrollerValueChanged.Subscribe([this](float value) { OnScrollerValueChanged(value); });
}

void PerkGroupsPositionProvider::Detach(const UIPerksScrollView& view) {
    if (_view == &view) {
        Dispose();
    }
}

void PerkGroupsPositionProvider::OnScrollerValueChanged(float value) {
    _scrollPosition = _view != nullptr ? _view->ConvertToScrollViewPosition(value) : 0.0f;
    const int first = GetFirstIndexOnScreen();
    if (first != _lastScrollerIndex) {
        _lastScrollerIndex = first;
        ScrollerIndexChanged.Invoke(first);
    }
    ScrollerValueChanged.Invoke();
}

int PerkGroupsPositionProvider::GetFirstIndexOnScreen() const {
    if (_view == nullptr || _view->CellInterval() <= 0.0f) {
        return 0;
    }
    const float offsetInCells = _view->ScrollOffset() / _view->CellInterval();
    const int bottomItem = _view->CellsOnScreen() + static_cast<int>(std::ceil(_scrollPosition - offsetInCells));
    return PerkIndexCalculator::GetReversedIndex(bottomItem) + 1;
}

int PerkGroupsPositionProvider::CellsOnScreen() const {
    return _view != nullptr ? _view->CellsOnScreen() : 0;
}

float PerkGroupsPositionProvider::GetPositionAtIndex(int row) const {
    const platform::RectTransform* container = _view != nullptr ? _view->CellContainer() : nullptr;
    if (container == nullptr) {
        return 0.0f;
    }
    const float interval = _view->CellInterval();
    const float offsetInCells = interval > 0.0f ? _view->ScrollOffset() / interval : 0.0f;
    const float cell = static_cast<float>(PerksConstants::MAX_COUNT - row);
    // 0 is the top edge of the scroll area, 1 its bottom edge.
    const float normalized = interval * (cell - (_scrollPosition - offsetInCells));
    const float half = _view->ScrollViewHalfHeight();
    const platform::Rect rect = container->GetRect();
    const float centerY = rect.min.y + 0.5f * rect.size.y;
    return container->GetTransform().TransformPoint({0.0f, centerY + half - 2.0f * half * normalized}).y;
}

}  // namespace brevok::CoreUpgrades::Perks
