// How region rush views show and hide a part through its canvas group: shown is alpha 1,
// interactable and blocking touches; hidden is alpha 0, neither.
#pragma once

#include "platform/ui/CanvasGroup.h"

namespace brevok::RegionRush::UI {

inline void ShowCanvasGroup(platform::CanvasGroup* group, bool shown) {
    if (group == nullptr) {
        return;
    }
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

}  // namespace brevok::RegionRush::UI
