/*
 * Stacks the children of a content rectangle in one column and moves them to their places, at once
 * or with a tween. ComputePlacements works out a target for each child in sibling order, and both
 * TargetPosition and ApplyOrder refill the shared _placements list through it. A caller therefore
 * changes the sibling order first and then calls ApplyOrder. Awake replaces unusable field values
 * with defaults, and Clear stops a running move before a new one starts or the component is
 * destroyed.
 */
#include "daily/operations/domination_hud/UIDominationObjectiveAnimatedGrid.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace brevok::App::DailyOperations::UI {
namespace {

// A row's size along axis: its layout sizes when it has a layout element, else its rectangle when
// that has a size, else its size delta.
float ItemSize(platform::RectTransform& item, platform::RectAxis axis) {
    const int index = axis == platform::RectAxis::Horizontal ? 0 : 1;
    if (item.GetGameObject().GetComponent<platform::LayoutElement>() != nullptr) {
        const platform::LayoutSizes sizes = platform::LayoutElement::SizesOf(item, axis);
        // A negative layout size counts as not given, while zero is a real size. Preferred -1 with
        // min 40 gives 40; preferred 0 gives 0.
        if (sizes.preferred >= 0.0f) {
            return sizes.preferred;
        }
        if (sizes.min >= 0.0f) {
            return sizes.min;
        }
    }
    const float rectSize = item.GetRect().size[index];
    return rectSize > 0.0f ? rectSize : item.SizeDelta()[index];
}

}  // namespace

void UIDominationObjectiveAnimatedGrid::Register(platform::ComponentRegistry& registry) {
    // The "_moveEase" field fills the text _moveEaseName; Awake parses it into the ease that the
    // tweens use.
    registry.Register<UIDominationObjectiveAnimatedGrid>("UIDominationObjectiveAnimatedGrid")
        .Field("_content", &UIDominationObjectiveAnimatedGrid::_content)
        .Field("_spacing", &UIDominationObjectiveAnimatedGrid::_spacing)
        .Field("_padding", &UIDominationObjectiveAnimatedGrid::_padding)
        .Field("_moveDuration", &UIDominationObjectiveAnimatedGrid::_moveDuration)
        .Field("_moveEase", &UIDominationObjectiveAnimatedGrid::_moveEaseName)
        .Field("_childAlignment", &UIDominationObjectiveAnimatedGrid::_childAlignment);
}

void UIDominationObjectiveAnimatedGrid::Awake() {
    if (!platform::TryParseEase(_moveEaseName, _moveEase)) {
        platform::Log::Warning("UIDominationObjectiveAnimatedGrid", "Awake",
                               GetGameObject().Path() + ": unknown ease '" + _moveEaseName + "'; OutCubic is used");
        _moveEase = platform::Ease::OutCubic;
    }
    if (_padding.size() != 4) {
        platform::Log::Warning("UIDominationObjectiveAnimatedGrid", "Awake",
                               GetGameObject().Path() + ": _padding takes [left, right, top, bottom]; 0 is used");
        _padding.assign(4, 0.0f);
    }
    // The value is split by 3 into row and column later, so only 0 to 8 name a place in the 3 by 3
    // scheme.
    if (_childAlignment < 0 || _childAlignment > 8) {
        platform::Log::Warning("UIDominationObjectiveAnimatedGrid", "Awake",
                               GetGameObject().Path() + ": _childAlignment " + std::to_string(_childAlignment) +
                                   " is not 0 to 8; upper-left is used");
        _childAlignment = 0;
    }
}

void UIDominationObjectiveAnimatedGrid::OnDestroy() {
    // The tweens hold plain pointers to the rows, so a running move must not outlive this
    // component.
    Clear();
}

void UIDominationObjectiveAnimatedGrid::Clear() {
    _reorderTween.Kill();
    _reorderTween = {};
}

bool UIDominationObjectiveAnimatedGrid::IsMoving() const {
    return _reorderTween.IsActive();
}

void UIDominationObjectiveAnimatedGrid::ComputePlacements(std::vector<Placement>& placements) const {
    placements.clear();
    platform::RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    platform::GameObject& node = content->GetGameObject();
    const int count = node.ChildCount();
    if (count == 0) {
        return;
    }
    // The length is tested here too, so a padding list of the wrong length counts as zero even if
    // Awake has not run.
    const float left = _padding.size() == 4 ? _padding[0] : 0.0f;
    const float right = _padding.size() == 4 ? _padding[1] : 0.0f;
    const float top = _padding.size() == 4 ? _padding[2] : 0.0f;
    const float bottom = _padding.size() == 4 ? _padding[3] : 0.0f;
    const glm::vec2 size = content->GetRect().size;
    const glm::vec2 pivot = content->Pivot();
    const float availableHeight = std::max(0.0f, size.y - top - bottom);
    const float availableWidth = std::max(0.0f, size.x - left - right);

    // The full height, with gaps only between rows, must be known before the first row can be
    // placed; hence one pass to measure and a second to position. Three rows of 40 with spacing 10
    // need 20 + 120 = 140.
    float totalHeight = _spacing * static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i) {
        platform::RectTransform& item = platform::RectTransform::Of(*node.GetChild(i));
        placements.push_back({&item, {0.0f, 0.0f}});
        totalHeight += ItemSize(item, platform::RectAxis::Vertical);
    }
    // Alignments are numbered row by row: upper, middle, lower; left, centre, right.
    const float rowShare = static_cast<float>(_childAlignment / 3) * 0.5f;
    // Alignment 5 gives a row share of 0.5 and a column share of 1, which is middle right.
    const float columnShare = static_cast<float>(_childAlignment % 3) * 0.5f;
    const float verticalSlack = availableHeight - totalHeight;
    // Rows taller than the space get no offset: they start at the top padding and run past the
    // bottom, whatever the alignment.
    const float verticalOffset = verticalSlack > 0.0f ? verticalSlack * rowShare : 0.0f;
    // Positions are measured from the content's pivot, so a 200 by 300 content with a centred
    // pivot has its left edge at -100 and its bottom at -150.
    const float contentLeft = -pivot.x * size.x;
    const float contentBottom = -pivot.y * size.y;
    // The y axis points up, so the column starts at its top edge and goes down. With height 300, a
    // centred pivot, no padding, rows totalling 140 and middle alignment, the slack is 160, the
    // offset 80 and the first top -150 + 300 - 80 = 70.
    float itemTop = contentBottom + bottom + availableHeight - verticalOffset;

    for (int i = 0; i < count; ++i) {
        platform::RectTransform& item = *placements[static_cast<std::size_t>(i)].Item;
        const float width = ItemSize(item, platform::RectAxis::Horizontal);
        const float height = ItemSize(item, platform::RectAxis::Vertical);
        const float horizontalSlack = availableWidth - width;
        // Each row is aligned by its own width, so rows of different widths share an edge only in
        // the left or right column. A row too wide starts at the left padding.
        const float horizontalOffset = horizontalSlack > 0.0f ? horizontalSlack * columnShare : 0.0f;
        const float itemLeft = contentLeft + left + horizontalOffset;
        const glm::vec2 itemPivot = item.Pivot();
        const glm::vec2 anchorMin = item.AnchorMin();
        const glm::vec2 anchorMax = item.AnchorMax();
        // An anchored position counts from the point between the anchors picked by the row's
        // pivot, so that point is found first. Anchors 0 and 1 with pivot 0.5 in a 200 wide
        // centred content give 100 - 100 = 0.
        const float anchorX = (anchorMin.x + (anchorMax.x - anchorMin.x) * itemPivot.x) * size.x + contentLeft;
        const float anchorY = (anchorMin.y + (anchorMax.y - anchorMin.y) * itemPivot.y) * size.y + contentBottom;
        // The target is the row's pivot point minus its anchor point. With a top of 70, height 40,
        // pivot 0.5 and anchor point 0, y becomes 70 - 20 = 50.
        placements[static_cast<std::size_t>(i)].Target = {itemPivot.x * width + itemLeft - anchorX,
                                                          itemTop - (1.0f - itemPivot.y) * height - anchorY};
        itemTop -= height;
        if (i + 1 < count) {
            itemTop -= _spacing;
        }
    }
}

glm::vec2 UIDominationObjectiveAnimatedGrid::TargetPosition(int index) const {
    // Each call lays out the whole column again, so the answer fits the current children and
    // sizes, even during a move. An index out of range gives zero.
    ComputePlacements(_placements);
    return index >= 0 && index < static_cast<int>(_placements.size())
               ? _placements[static_cast<std::size_t>(index)].Target
               : glm::vec2{0.0f};
}

void UIDominationObjectiveAnimatedGrid::ApplyOrder(bool animated) {
    // The earlier move is stopped first, also for an instant placement; otherwise its tweens would
    // go on pulling the rows to old targets.
    Clear();
    ComputePlacements(_placements);
    if (_placements.empty()) {
        return;
    }
    platform::UiSystem* ui = animated ? platform::UiSystem::Of(GetGameObject()) : nullptr;
    // Without animation, or when no UI system is found to supply tweens, the rows jump to their
    // targets.
    if (ui == nullptr) {
        for (const Placement& placement : _placements) {
            placement.Item->SetAnchoredPosition(placement.Target);
        }
        return;
    }
    platform::TweenManager& tweens = ui->Tweens();
    _reorderTween = tweens.NewSequence();
    for (const Placement& placement : _placements) {
        // One pointer each way keeps the tween's functions in place, so a move allocates nothing; the
        // rows are the content's children, and the move stops before any of them goes.
        platform::RectTransform* item = placement.Item;
        // Joining makes the rows move side by side over the same duration. Each starts from the
        // position its getter reads, so an interrupted move continues from where the row stands.
        _reorderTween.Join(tweens
                               .To([item] { return item->AnchoredPosition(); },
                                   [item](const glm::vec2& position) { item->SetAnchoredPosition(position); },
                                   placement.Target, _moveDuration)
                               .SetEase(_moveEase));
    }
}

}  // namespace brevok::App::DailyOperations::UI
