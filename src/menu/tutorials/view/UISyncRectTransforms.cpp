/*
 * Shifts its node once a frame by the distance between two rectangle centres. The loop callback
 * stays registered through pooling; the target reference is what switches following on and off.
 * Sync also waits for Awake, which finds the node's own rectangle.
 */
#include "menu/tutorials/view/UISyncRectTransforms.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace Dravik::Tutorials {

void UISyncRectTransforms::Register(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UISyncRectTransforms>(registry, "UISyncRectTransforms");
}

void UISyncRectTransforms::Construct(platform::FrameLoop& loop) {
    // On a second injection the old callback goes first; otherwise Sync would run twice a frame
    // and OnDestroy could remove only the newer one.
    if (_loop != nullptr && _callback != 0) {
        _loop->Remove(_callback);
    }
    _loop = &loop;
    // Just before the UI is laid out and drawn, so a hole is drawn where its target is this frame.
    _callback = loop.Add(
        platform::FramePhase::EndOfFrame, [this] { Sync(); }, platform::UiLoopOrder::Draw - 1);
}

void UISyncRectTransforms::Awake() {
    _rectTransform = &platform::RectTransform::Of(GetGameObject());
}

void UISyncRectTransforms::SetTarget(platform::RectTransform* target) {
    _target = platform::Ref<platform::RectTransform>(target);
}

void UISyncRectTransforms::Sync() {
    // The callback keeps firing while the object is inactive, so the test is made here.
    if (!IsActiveAndEnabled() || _rectTransform == nullptr) {
        return;
    }
    platform::RectTransform* target = _target.Get();
    if (target == nullptr) {
        // A target that is gone ends the following; the node stays where it was.
        _target.Reset();
        return;
    }
    CenterOn(*_rectTransform, target->WorldRect().Center());
}

void UISyncRectTransforms::CenterOn(platform::RectTransform& node, glm::vec2 worldCenter) {
    // With the node's position at (60, 50), its centre at (100, 50) and worldCenter (130, 50), the
    // offset is (30, 0) and the position becomes (90, 50). A node already in place is not written
    // to.
    const glm::vec2 offset = worldCenter - node.WorldRect().Center();
    if (offset.x != 0.0f || offset.y != 0.0f) {
        node.SetPosition(node.GetTransform().Position() + offset);
    }
}

void UISyncRectTransforms::OnDisable() {
    // A follower taken from the pool again must not move to its former target.
    _target.Reset();
}

void UISyncRectTransforms::OnDestroy() {
    if (_loop != nullptr && _callback != 0) {
        _loop->Remove(_callback);
        _callback = 0;
    }
}

}  // namespace Dravik::Tutorials
