// RecyclingList: a long list in a scroll view that only keeps the rows on
// screen (plus a spare one each side), rebinding rows as they scroll by.
//
// Rows have one size along the scroll axis and span the content across it.
// The factory makes a row under the content when more are needed; the
// binder fills a row for an index whenever the row takes a new index (and
// for every row on Refresh). The content is sized to hold every index. The
// list follows the scroll view's axis (vertical unless it scrolls only
// horizontally) and updates in LateUpdate. Rows belong to the content.
//
// Positions: the scroll position counts items from the content's start edge
// (1.5: the viewport's start edge lies half way down item 1 when there is no
// start padding). JumpTo and ScrollTo put an item at a
// normalised alignment of the viewport: 0 its start edge at the viewport's
// start edge, 0.5 its middle at the middle, 1 its end edge at the end edge
// (clamped by the content's ends). An animated scroll runs on unscaled time
// and ends early on a drag, a jump or a new scroll. ValueChanged reports the
// scroller position (0 at the start end, 1 at the far end) whenever the
// content moved; ToScrollPosition turns it into items. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/ui/UiFwd.h"

namespace platform {

class RecyclingList final : public Component {
public:
    using Factory = std::function<GameObject*(RectTransform& content)>;
    using Binder = std::function<void(int index, GameObject& row)>;

    RecyclingList() = default;

    void SetScrollView(ScrollView* view);
    void Setup(Factory factory, Binder binder);
    void SetItemSize(float size) { _itemSize = size; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    // Empty space before the first row and after the last (so the end rows can reach the middle).
    void SetPadding(float start, float end);
    // The number of entries; the visible rows are rebound on the next update.
    void SetCount(int count);
    [[nodiscard]] int Count() const { return _count; }
    // Rebinds every visible row now.
    void Refresh();
    // Scrolls so that index is at the start edge (clamped by the scroll view).
    void ScrollTo(int index);
    // Moves at once so that index sits at the alignment (0, 0.5, 1; clamped to the content).
    void JumpTo(int index, float alignment);
    // Moves there over duration seconds (unscaled) with the ease; 0 or less jumps.
    void ScrollTo(int index, float alignment, float duration, Ease ease);
    [[nodiscard]] bool IsScrolling() const { return _animation.active; }

    // Items from the start edge to the viewport's start edge.
    [[nodiscard]] float ScrollPosition() const;
    // The scroller position now: 0 at the start end, 1 at the far end.
    [[nodiscard]] float ScrollerPosition() const;
    // The scroll position a scroller position stands for.
    [[nodiscard]] float ToScrollPosition(float scrollerPosition) const;
    // One row's stride as a fraction of the viewport's length (0 without a viewport).
    [[nodiscard]] float CellInterval() const;
    // Where the first row's start edge sits at scroll position 0, inward from the viewport's start
    // edge, as a fraction of the viewport's length (the start padding, when the content is pinned).
    [[nodiscard]] float CellOffset() const;
    // Rows that fit in the viewport, the last one counted even when partly shown.
    [[nodiscard]] int CellsOnScreen() const;

    // Rows made so far, and the first and last index bound (-1 when none).
    [[nodiscard]] int RowCount() const { return static_cast<int>(_rows.size()); }
    [[nodiscard]] int FirstVisible() const { return _first; }
    [[nodiscard]] int LastVisible() const { return _last; }
    // Lays rows out for the current scroll position now.
    void UpdateRows();

    // The scroller position, raised whenever the content moved.
    Event<float> ValueChanged;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    friend struct detail::UiFields;

    struct Row {
        Ref<GameObject> object;
        int index = -1;
    };

    struct Animation {
        bool active = false;
        float from = 0.0f;
        float to = 0.0f;
        float elapsed = 0.0f;
        float duration = 0.0f;
        Ease ease = Ease::Linear;
    };

    [[nodiscard]] bool IsVertical() const;
    void SizeContent(RectTransform& content) const;
    void Place(Row& row, int index, bool vertical);
    [[nodiscard]] float Stride() const { return _itemSize + _spacing; }
    [[nodiscard]] float ViewportLength() const;
    [[nodiscard]] float ScrollRange() const;
    // The content offset (viewport units) that puts index at the alignment, clamped.
    [[nodiscard]] float OffsetFor(int index, float alignment);
    void SetOffset(float offset);
    void StepAnimation();
    [[nodiscard]] float ToScrollerPosition(glm::vec2 normalized) const;
    void OnScrollViewMoved(glm::vec2 normalized);
    // Follows the scroll view set in code or in the template.
    void Subscribe();

    Ref<ScrollView> _scrollView;
    Ref<ScrollView> _subscribedView;
    SubscriptionId _viewSubscription = 0;
    Animation _animation;
    Factory _factory;
    Binder _binder;
    std::vector<Row> _rows;
    float _itemSize = 100.0f;
    float _spacing = 0.0f;
    float _startPadding = 0.0f;
    float _endPadding = 0.0f;
    int _count = 0;
    int _first = -1;
    int _last = -1;
    bool _rebindAll = false;
};

}  // namespace platform
