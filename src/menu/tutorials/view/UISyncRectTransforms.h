// Keeps its own node on a target's position: once per frame at the end of the frame (before the UI
// is drawn) it copies the target's world position; the size is left as it was placed. Following
// stops when the target is gone (the node stays where it was) or when this object is deactivated
// (returned to its pool). Registers its frame callback once, so pooled followers allocate nothing
// when reused. Main thread only.
#pragma once

#include <glm/vec2.hpp>

#include "platform/di/ComponentInjectors.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiFwd.h"

namespace Dravik::Tutorials {

class UISyncRectTransforms final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(platform::FrameLoop& loop);

    // Follows target from the next frame end; null stops following.
    void SetTarget(platform::RectTransform* target);
    [[nodiscard]] platform::RectTransform* Target() const { return _target.Get(); }

    // Moves node so that the centre of its rectangle is at worldCenter, whatever its pivot.
    static void CenterOn(platform::RectTransform& node, glm::vec2 worldCenter);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Sync();

    platform::FrameLoop* _loop = nullptr;
    platform::LoopCallbackId _callback = 0;
    platform::RectTransform* _rectTransform = nullptr;
    platform::Ref<platform::RectTransform> _target;
};

}  // namespace Dravik::Tutorials
