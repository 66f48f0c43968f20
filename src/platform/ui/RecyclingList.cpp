/*
 * Lays reused rows over a content rect sized for every index, and converts between the view's
 * normalized position, an offset in viewport units and a position in items. LateUpdate renews the
 * subscription, then either steps a running animation, which moves the view and lays rows out
 * through SetOffset, or calls UpdateRows directly. UpdateRows works out the window of indexes,
 * frees the rows outside it and hands rows to Place, which positions and binds them. Setters such
 * as SetCount only raise _rebindAll; the next UpdateRows that finds a content acts on it and
 * clears it.
 */
#include "platform/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace platform {

void RecyclingList::SetScrollView(ScrollView* view) {
    _scrollView = Ref<ScrollView>(view);
    Subscribe();
}

void RecyclingList::Subscribe() {
    ScrollView* view = _scrollView.Get();
    ScrollView* subscribed = _subscribedView.Get();
    // Id 0 means not subscribed, so a matching view is still subscribed to when the id is 0. With
    // no view on either side there is nothing to do.
    if (view == subscribed && (view == nullptr || _viewSubscription != 0)) {
        return;
    }
    // A view that was destroyed took its event with it.
    if (subscribed != nullptr) {
        subscribed->ValueChanged.Unsubscribe(_viewSubscription);
    }
    _subscribedView = Ref<ScrollView>(view);
    // The handler captures this, so it has to be removed before the list goes away; OnDestroy does
    // that.
    _viewSubscription =
        view != nullptr
            ? view->ValueChanged.Subscribe([this](glm::vec2 normalized) { OnScrollViewMoved(normalized); })
            : 0;
}

void RecyclingList::OnDestroy() {
    if (ScrollView* subscribed = _subscribedView.Get()) {
        subscribed->ValueChanged.Unsubscribe(_viewSubscription);
    }
    _subscribedView = Ref<ScrollView>();
    _viewSubscription = 0;
}

void RecyclingList::OnScrollViewMoved(glm::vec2 normalized) {
    ValueChanged.Invoke(ToScrollerPosition(normalized));
}

float RecyclingList::ToScrollerPosition(glm::vec2 normalized) const {
    // The scroll view counts from the bottom (vertical) or the left end.
    return std::clamp(IsVertical() ? 1.0f - normalized.y : normalized.x, 0.0f, 1.0f);
}

float RecyclingList::ScrollerPosition() const {
    const ScrollView* view = _scrollView.Get();
    return view != nullptr ? ToScrollerPosition(view->NormalizedPosition()) : 0.0f;
}

float RecyclingList::ViewportLength() const {
    const ScrollView* view = _scrollView.Get();
    if (view == nullptr) {
        return 0.0f;
    }
    return IsVertical() ? view->Viewport().Size().y : view->Viewport().Size().x;
}

// Spacing lies only between rows, hence count - 1, held at 0 for an empty list. Ten items of 100
// with spacing 10 and no padding make 1090; a viewport of 400 leaves a range of 690. Content
// shorter than the viewport gives 0.
float RecyclingList::ScrollRange() const {
    const float total = _startPadding + _count * _itemSize + std::max(0, _count - 1) * _spacing + _endPadding;
    return std::max(0.0f, total - ViewportLength());
}

float RecyclingList::ScrollPosition() const {
    return ToScrollPosition(ScrollerPosition());
}

float RecyclingList::ToScrollPosition(float scrollerPosition) const {
    return Stride() > 0.0f ? std::clamp(scrollerPosition, 0.0f, 1.0f) * ScrollRange() / Stride() : 0.0f;
}

float RecyclingList::CellInterval() const {
    const float length = ViewportLength();
    return length > 0.0f ? Stride() / length : 0.0f;
}

// Measures the gap between the two start edges in world space, turns it into viewport units and
// adds the scrolled distance back. For content pinned to the viewport's start edge the two cancel
// out, leaving the start padding.
float RecyclingList::CellOffset() const {
    const ScrollView* view = _scrollView.Get();
    const RectTransform* content = view != nullptr ? view->Content() : nullptr;
    const float length = ViewportLength();
    if (content == nullptr || length <= 0.0f) {
        return 0.0f;
    }
    // The gap between the two start edges now, less what has been scrolled.
    const Rect viewRect = view->Viewport().WorldRect();
    const Rect contentRect = content->WorldRect();
    const float scrolled = ScrollPosition() * Stride();
    const float gap =
        IsVertical() ? viewRect.Max().y - contentRect.Max().y : contentRect.min.x - viewRect.min.x;
    // A viewport scaled to nothing gives 0 here, so the division below is skipped.
    const float worldPerUnit = IsVertical() ? viewRect.size.y / length : viewRect.size.x / length;
    return worldPerUnit > 0.0f ? (gap / worldPerUnit + scrolled + _startPadding) / length : 0.0f;
}

// A stride of 110 in a viewport of 400 gives 1 / 0.275 = 3.64, so 4 rows. The small subtraction
// keeps an exact fit from counting one row too many when rounding lifts, say, 4 to 4.00001.
int RecyclingList::CellsOnScreen() const {
    const float interval = CellInterval();
    return interval > 0.0f ? static_cast<int>(std::ceil(1.0f / interval - 1e-4f)) : 0;
}

// Alignment spreads the room left beside the item. With stride 110, item size 100, a viewport of
// 400 and no padding, index 5 at 0.5 starts at 550, less half of 300, which gives 400. An index
// out of range is clamped to the nearest entry.
float RecyclingList::OffsetFor(int index, float alignment) {
    const float stride = Stride();
    const float start = _startPadding + std::clamp(index, 0, std::max(0, _count - 1)) * stride;
    const float offset = start - std::clamp(alignment, 0.0f, 1.0f) * (ViewportLength() - _itemSize);
    return std::clamp(offset, 0.0f, ScrollRange());
}

void RecyclingList::SetOffset(float offset) {
    ScrollView* view = _scrollView.Get();
    RectTransform* content = view != nullptr ? view->Content() : nullptr;
    if (content == nullptr) {
        return;
    }
    // The size has to be right before the position is set: the view derives its own range from the
    // content's bounds, so an old size would turn the same fraction into another offset.
    SizeContent(*content);
    const float range = ScrollRange();
    const float normalized = range > 0.0f ? std::clamp(offset / range, 0.0f, 1.0f) : 0.0f;
    // The vertical axis is flipped because the view counts from the bottom: offset 400 in a range
    // of 690 is 0.58 from the top, passed on as 0.42.
    view->SetNormalizedPosition(IsVertical() ? glm::vec2(0.0f, 1.0f - normalized)
                                             : glm::vec2(normalized, 0.0f));
    // ValueChanged is raised from within SetNormalizedPosition, before the rows are laid out here.
    UpdateRows();
}

// The animation is dropped first, or the next LateUpdate would pull the content back onto its
// path.
void RecyclingList::JumpTo(int index, float alignment) {
    _animation.active = false;
    SetOffset(OffsetFor(index, alignment));
}

void RecyclingList::ScrollTo(int index, float alignment, float duration, Ease ease) {
    // This also keeps the division by duration in StepAnimation away from zero.
    if (duration <= 0.0f) {
        JumpTo(index, alignment);
        return;
    }
    // Both ends are offsets in viewport units, and the start is read from the current position, so
    // a new scroll takes over from wherever an earlier one had got to. The target is worked out
    // once; a later change of count or item size does not move it, though SetOffset still clamps
    // each step.
    _animation =
        Animation{true, ScrollPosition() * Stride(), OffsetFor(index, alignment), 0.0f, duration, ease};
    // Runs with elapsed at 0; LateUpdate adds the time from then on.
    StepAnimation();
}

void RecyclingList::StepAnimation() {
    const ScrollView* view = _scrollView.Get();
    if (!_animation.active || view == nullptr) {
        return;
    }
    // A drag wins over the animation, which would otherwise fight the pointer each frame.
    if (view->IsDragging()) {
        _animation.active = false;
        return;
    }
    const float t = std::clamp(_animation.elapsed / _animation.duration, 0.0f, 1.0f);
    // Cleared before SetOffset, which can raise ValueChanged: a listener that starts a new scroll
    // from there would have it switched off again if this came afterwards.
    if (t >= 1.0f) {
        _animation.active = false;
    }
    SetOffset(_animation.from + (_animation.to - _animation.from) * EaseValue(_animation.ease, t));
}

// Rows already made are kept and go to the new binder on the next update; the new factory is used
// only when further rows are needed.
void RecyclingList::Setup(Factory factory, Binder binder) {
    _factory = std::move(factory);
    _binder = std::move(binder);
    _rebindAll = true;
}

void RecyclingList::SetPadding(float start, float end) {
    _startPadding = std::max(0.0f, start);
    _endPadding = std::max(0.0f, end);
    _rebindAll = true;
}

void RecyclingList::SetCount(int count) {
    _count = std::max(0, count);
    _rebindAll = true;
}

void RecyclingList::Refresh() {
    _rebindAll = true;
    UpdateRows();
}

bool RecyclingList::IsVertical() const {
    const ScrollView* view = _scrollView.Get();
    return view == nullptr || view->IsVertical() || !view->IsHorizontal();
}

// Unlike the overload with a duration this moves at once, and so ends a running animation.
void RecyclingList::ScrollTo(int index) {
    JumpTo(index, 0.0f);
}

// The sum must stay the same as in ScrollRange, or the fraction computed in SetOffset would land
// on a different offset.
void RecyclingList::SizeContent(RectTransform& content) const {
    const float total = _startPadding + _count * _itemSize + std::max(0, _count - 1) * _spacing + _endPadding;
    const bool vertical = IsVertical();
    // A setter refreshes the content's whole subtree even when nothing changes.
    if ((vertical ? content.Size().y : content.Size().x) != total) {
        content.SetSizeWithCurrentAnchors(vertical ? RectAxis::Vertical : RectAxis::Horizontal, total);
    }
}

void RecyclingList::LateUpdate() {
    // Checked each frame so that a view assigned without SetScrollView, or one that was destroyed,
    // is noticed.
    Subscribe();
    if (_animation.active) {
        _animation.elapsed += GetScene().Runtime().GetClock().UnscaledDeltaTime();
        StepAnimation();
        return;
    }
    UpdateRows();
}

// The row's object must be alive, since it is used unchecked; UpdateRows drops dead rows before it
// gets here.
void RecyclingList::Place(Row& row, int index, bool vertical) {
    GameObject* object = row.object.Get();
    RectTransform& rect = RectTransform::Of(*object);
    const float offset = _startPadding + index * (_itemSize + _spacing);
    // Setters refresh the row's subtree even when nothing changes, so a row already in place is
    // left alone: scrolling moves only the rows that take new indexes.
    const int across = vertical ? 0 : 1;
    const int along = vertical ? 1 : 0;
    const bool spans = rect.AnchorMin()[across] == 0.0f && rect.AnchorMax()[across] == 1.0f &&
                       rect.SizeDelta()[across] == 0.0f && rect.AnchoredPosition()[across] == 0.0f;
    // Only the component across the scroll axis is changed; the one along it is kept for the test
    // below.
    if (!spans) {
        glm::vec2 anchorMin = rect.AnchorMin();
        glm::vec2 anchorMax = rect.AnchorMax();
        glm::vec2 sizeDelta = rect.SizeDelta();
        glm::vec2 position = rect.AnchoredPosition();
        anchorMin[across] = 0.0f;
        anchorMax[across] = 1.0f;
        sizeDelta[across] = 0.0f;
        position[across] = 0.0f;
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition(position);
    }
    const float edge = vertical ? 1.0f : 0.0f;
    // The anchored position of a row already in place, measured to its pivot. With offset 550,
    // size 100 and a centred pivot this is -600 in a vertical list, where y grows upwards from the
    // top anchor, and 600 in a horizontal one. If it disagreed with PlaceOnAxis, the row would be
    // placed again on each pass.
    const float placed =
        vertical ? -offset - _itemSize * (1.0f - rect.Pivot().y) : offset + _itemSize * rect.Pivot().x;
    if (!spans || rect.AnchorMin()[along] != edge || rect.AnchorMax()[along] != edge ||
        rect.SizeDelta()[along] != _itemSize || rect.AnchoredPosition()[along] != placed) {
        rect.PlaceOnAxis(vertical ? RectAxis::Vertical : RectAxis::Horizontal, offset, _itemSize);
    }
    // The row is activated before the binder runs, so the binder works on an object that is
    // switched on.
    if (!object->ActiveSelf()) {
        object->SetActive(true);
    }
    const bool rebind = row.index != index || _rebindAll;
    row.index = index;
    if (rebind && _binder) {
        _binder(index, *object);
    }
}

void RecyclingList::UpdateRows() {
    ScrollView* view = _scrollView.Get();
    RectTransform* content = view != nullptr ? view->Content() : nullptr;
    if (content == nullptr) {
        return;
    }
    const bool vertical = IsVertical();
    SizeContent(*content);
    // Dead rows go first, because Place and the hiding loop below use the objects unchecked.
    std::erase_if(_rows, [](const Row& row) { return row.object.Get() == nullptr; });
    const float stride = _itemSize + _spacing;
    const float offset = (vertical ? view->ScrollOffset().y : view->ScrollOffset().x) - _startPadding;
    const float viewSize = vertical ? view->Viewport().Size().y : view->Viewport().Size().x;
    // With -1 for both ends an empty list skips the placing loop, and the freeing loop releases
    // each bound row.
    int first = -1;
    int last = -1;
    if (_count > 0 && stride > 0.0f) {
        // One spare row each side, so a fast scroll does not show a gap for a frame.
        first = std::clamp(static_cast<int>(std::floor(offset / stride)) - 1, 0, _count - 1);
        // At offset 400 with stride 110, a viewport of 400 and ten items, first is 3 - 1 = 2 and
        // last is 7 + 1 = 8.
        last = std::clamp(static_cast<int>(std::floor((offset + viewSize) / stride)) + 1, 0, _count - 1);
    }
    // Rows whose index left the window are free again.
    for (Row& row : _rows) {
        if (row.index >= 0 && (row.index < first || row.index > last)) {
            row.index = -1;
        }
    }
    for (int index = first; index >= 0 && index <= last; ++index) {
        // A row that already shows this index is kept, so scrolling does not rebind it.
        auto placed =
            std::find_if(_rows.begin(), _rows.end(), [index](const Row& row) { return row.index == index; });
        if (placed != _rows.end()) {
            Place(*placed, index, vertical);
            continue;
        }
        auto free = std::find_if(_rows.begin(), _rows.end(), [](const Row& row) { return row.index < 0; });
        if (free == _rows.end()) {
            GameObject* made = _factory ? _factory(*content) : nullptr;
            if (made == nullptr) {
                Log::Error("RecyclingList", "UpdateRows",
                           GetGameObject().Path() + ": the row factory made nothing");
                // Later indexes stay without a new row in this pass; the next update tries again.
                break;
            }
            if (made->Parent() != &content->GetGameObject()) {
                made->SetParent(&content->GetGameObject(), false);
            }
            // Index -1 differs from any real index, so Place will bind the new row. The iterator
            // is taken afresh because push_back may move the storage.
            _rows.push_back(Row{Ref<GameObject>(made), -1});
            free = _rows.end() - 1;
        }
        Place(*free, index, vertical);
    }
    // Spare rows are hidden, not destroyed, and only after placing, so that a row reused in this
    // pass is not switched off and on.
    for (Row& row : _rows) {
        if (row.index < 0 && row.object.Get()->ActiveSelf()) {
            row.object.Get()->SetActive(false);
        }
    }
    _first = first;
    _last = last;
    // Cleared last because Place reads it for each row.
    _rebindAll = false;
}

}  // namespace platform
