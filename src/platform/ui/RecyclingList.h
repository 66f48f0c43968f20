// RecyclingList: a long list in a scroll view that only keeps the rows on
// screen (plus a spare one each side), rebinding rows as they scroll by.
//
// Rows have one size along the scroll axis and span the content across it.
// The factory makes a row under the content when more are needed; the
// binder fills a row for an index whenever the row takes a new index (and
// for every row on Refresh). The content is sized to hold every index. The
// list follows the scroll view's axis (vertical unless it scrolls only
// horizontally) and updates in LateUpdate. Rows belong to the content.
// Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiFwd.h"

namespace platform {

class RecyclingList final : public Component {
public:
    using Factory = std::function<GameObject*(RectTransform& content)>;
    using Binder = std::function<void(int index, GameObject& row)>;

    RecyclingList() = default;

    void SetScrollView(ScrollView* view) { _scrollView = Ref<ScrollView>(view); }
    void Setup(Factory factory, Binder binder);
    void SetItemSize(float size) { _itemSize = size; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    // The number of entries; the visible rows are rebound on the next update.
    void SetCount(int count);
    [[nodiscard]] int Count() const { return _count; }
    // Rebinds every visible row now.
    void Refresh();
    // Scrolls so that index is at the start edge (clamped by the scroll view).
    void ScrollTo(int index);

    // Rows made so far, and the first and last index bound (-1 when none).
    [[nodiscard]] int RowCount() const { return static_cast<int>(_rows.size()); }
    [[nodiscard]] int FirstVisible() const { return _first; }
    [[nodiscard]] int LastVisible() const { return _last; }
    // Lays rows out for the current scroll position now.
    void UpdateRows();

protected:
    void LateUpdate() override;

private:
    friend struct detail::UiFields;

    struct Row {
        Ref<GameObject> object;
        int index = -1;
    };

    [[nodiscard]] bool IsVertical() const;
    void SizeContent(RectTransform& content) const;
    void Place(Row& row, int index, bool vertical);

    Ref<ScrollView> _scrollView;
    Factory _factory;
    Binder _binder;
    std::vector<Row> _rows;
    float _itemSize = 100.0f;
    float _spacing = 0.0f;
    int _count = 0;
    int _first = -1;
    int _last = -1;
    bool _rebindAll = false;
};

}  // namespace platform
