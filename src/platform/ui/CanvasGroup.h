// CanvasGroup: alpha, interactability and raycast blocking for a whole
// subtree.
//
// Groups multiply down the tree: a node's alpha is the product of the groups
// above it, and it is interactable (and hit by raycasts) only when every
// group above allows it. A group with ignoreParentGroups starts the chain
// afresh. Disabled groups count as absent. Main thread only.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiFwd.h"

namespace platform {

class CanvasGroup final : public Component {
public:
    CanvasGroup() = default;

    [[nodiscard]] float Alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    [[nodiscard]] bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    [[nodiscard]] bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // What the groups on object and above it allow.
    [[nodiscard]] static float AlphaOf(const GameObject& object);
    [[nodiscard]] static bool AllowsInteraction(const GameObject& object);
    [[nodiscard]] static bool AllowsRaycasts(const GameObject& object);

private:
    friend struct detail::UiFields;

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace platform
