/*
 * Answers alpha, interaction and raycast questions by walking from a node up to the root on each
 * call. Nothing is cached, so a changed group or a re-parented node counts from the next query on.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace platform {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1.0f;
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        const CanvasGroup* group = node->GetComponent<CanvasGroup>();
        if (group != nullptr && group->IsEnabled()) {
            // A group of 0.5 under one of 0.8 gives 0.4; if the lower one ignores its parents, the
            // walk ends there with 0.5.
            alpha *= group->_alpha;
            if (group->_ignoreParentGroups) {
                break;
            }
        }
    }
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        const CanvasGroup* group = node->GetComponent<CanvasGroup>();
        if (group != nullptr && group->IsEnabled()) {
            // Tested before _ignoreParentGroups, so a group that cuts off its parents can still
            // refuse on its own account.
            if (!group->_interactable) {
                return false;
            }
            if (group->_ignoreParentGroups) {
                break;
            }
        }
    }
    return true;
}

// Walk in EventSystem.cpp applies this same rule from the top down; change both together.
bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        const CanvasGroup* group = node->GetComponent<CanvasGroup>();
        if (group != nullptr && group->IsEnabled()) {
            if (!group->_blocksRaycasts) {
                return false;
            }
            if (group->_ignoreParentGroups) {
                break;
            }
        }
    }
    return true;
}

}  // namespace platform
