#include "platform/ui/LayoutGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"

namespace platform {

void LayoutGroup::Awake() {
    (void)OwnRect();
}

RectTransform& LayoutGroup::OwnRect() const {
    return RectTransform::Of(GetGameObject());
}

void LayoutGroup::OnEnable() {
    LayoutElement::MarkLayoutDirty(GetGameObject());
}

void LayoutGroup::OnDisable() {
    LayoutElement::MarkLayoutDirty(GetGameObject());
}

void LayoutGroup::SetPadding(const RectOffset& padding) {
    Assign(_paddingLeft, padding.left);
    Assign(_paddingRight, padding.right);
    Assign(_paddingTop, padding.top);
    Assign(_paddingBottom, padding.bottom);
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    Assign(_childAlignment, alignment);
}

void LayoutGroup::RebuildImmediate() {
    LayoutRebuilder::Rebuild(OwnRect());
}

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() {
    // A group asks for its children more than once a pass; within one they stay the same.
    const std::uint64_t pass = LayoutRebuilder::CurrentPass();
    GameObject& object = GetGameObject();
    if (pass != 0 && pass == _childrenPass && object.ChildCount() == _childrenOf) {
        return _children;
    }
    _children.clear();
    for (int i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.GetChild(i);
        RectTransform* rect = child != nullptr ? child->GetComponent<RectTransform>() : nullptr;
        if (rect != nullptr && LayoutElement::TakesPartInLayout(*rect)) {
            _children.push_back(rect);
        }
    }
    _childrenPass = pass;
    _childrenOf = object.ChildCount();
    return _children;
}

float LayoutGroup::AlignmentOnAxis(RectAxis axis) const {
    const int anchor = static_cast<int>(_childAlignment);
    return axis == RectAxis::Horizontal ? (anchor % 3) * 0.5f : (anchor / 3) * 0.5f;
}

float LayoutGroup::PaddingStart(RectAxis axis) const {
    return axis == RectAxis::Horizontal ? _paddingLeft : _paddingTop;
}

float LayoutGroup::PaddingTotal(RectAxis axis) const {
    return axis == RectAxis::Horizontal ? _paddingLeft + _paddingRight : _paddingTop + _paddingBottom;
}

float LayoutGroup::StartOffset(RectAxis axis, float requiredSpace) {
    const float available = OwnRect().Size()[static_cast<int>(axis)];
    const float surplus = available - (requiredSpace + PaddingTotal(axis));
    return PaddingStart(axis) + surplus * AlignmentOnAxis(axis);
}

}  // namespace platform
