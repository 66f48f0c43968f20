#include "platform/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace platform {

void RecyclingList::Setup(Factory factory, Binder binder) {
    _factory = std::move(factory);
    _binder = std::move(binder);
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

void RecyclingList::ScrollTo(int index) {
    ScrollView* view = _scrollView.Get();
    RectTransform* content = view != nullptr ? view->Content() : nullptr;
    if (content == nullptr) {
        return;
    }
    SizeContent(*content);
    const float offset = std::clamp(index, 0, std::max(0, _count - 1)) * (_itemSize + _spacing);
    const float range =
        std::max(0.0f, (IsVertical() ? content->Size().y : content->Size().x) -
                           (IsVertical() ? view->Viewport().Size().y : view->Viewport().Size().x));
    const float normalized = range > 0.0f ? std::clamp(offset / range, 0.0f, 1.0f) : 0.0f;
    view->SetNormalizedPosition(IsVertical() ? glm::vec2(0.0f, 1.0f - normalized)
                                             : glm::vec2(normalized, 0.0f));
    UpdateRows();
}

void RecyclingList::SizeContent(RectTransform& content) const {
    const float total = _count * _itemSize + std::max(0, _count - 1) * _spacing;
    content.SetSizeWithCurrentAnchors(IsVertical() ? RectAxis::Vertical : RectAxis::Horizontal, total);
}

void RecyclingList::LateUpdate() {
    UpdateRows();
}

void RecyclingList::Place(Row& row, int index, bool vertical) {
    GameObject* object = row.object.Get();
    RectTransform& rect = RectTransform::Of(*object);
    const float offset = index * (_itemSize + _spacing);
    if (vertical) {
        rect.SetAnchors({0.0f, rect.AnchorMin().y}, {1.0f, rect.AnchorMax().y});
        rect.SetSizeDelta({0.0f, rect.SizeDelta().y});
        rect.SetAnchoredPosition({0.0f, rect.AnchoredPosition().y});
        rect.PlaceOnAxis(RectAxis::Vertical, offset, _itemSize);
    } else {
        rect.SetAnchors({rect.AnchorMin().x, 0.0f}, {rect.AnchorMax().x, 1.0f});
        rect.SetSizeDelta({rect.SizeDelta().x, 0.0f});
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, 0.0f});
        rect.PlaceOnAxis(RectAxis::Horizontal, offset, _itemSize);
    }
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
    std::erase_if(_rows, [](const Row& row) { return row.object.Get() == nullptr; });
    const float stride = _itemSize + _spacing;
    const float offset = vertical ? view->ScrollOffset().y : view->ScrollOffset().x;
    const float viewSize = vertical ? view->Viewport().Size().y : view->Viewport().Size().x;
    int first = -1;
    int last = -1;
    if (_count > 0 && stride > 0.0f) {
        // One spare row each side, so a fast scroll does not show a gap for a frame.
        first = std::clamp(static_cast<int>(std::floor(offset / stride)) - 1, 0, _count - 1);
        last = std::clamp(static_cast<int>(std::floor((offset + viewSize) / stride)) + 1, 0, _count - 1);
    }
    // Rows whose index left the window are free again.
    for (Row& row : _rows) {
        if (row.index >= 0 && (row.index < first || row.index > last)) {
            row.index = -1;
        }
    }
    for (int index = first; index >= 0 && index <= last; ++index) {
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
                break;
            }
            if (made->Parent() != &content->GetGameObject()) {
                made->SetParent(&content->GetGameObject(), false);
            }
            _rows.push_back(Row{Ref<GameObject>(made), -1});
            free = _rows.end() - 1;
        }
        Place(*free, index, vertical);
    }
    for (Row& row : _rows) {
        if (row.index < 0 && row.object.Get()->ActiveSelf()) {
            row.object.Get()->SetActive(false);
        }
    }
    _first = first;
    _last = last;
    _rebindAll = false;
}

}  // namespace platform
