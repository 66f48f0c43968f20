/*
 * Passes the menu queue's turn on to the configured containers and reports completion in the same
 * call, so the queue moves on while elements may still be animating. Containers decide through
 * their elements what is actually shown, so a turn can pass with nothing visible.
 */
#include "menu/region_progress/UIFirstImpressionsMenuWindowQueue.h"

#include "menu/region_progress/UIFirstImpressionMenuContainer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace brevok::UIKit {

void UIFirstImpressionsMenuWindowQueue::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIFirstImpressionsMenuWindowQueue>("UIFirstImpressionsMenuWindowQueue")
        .Field("containers", &UIFirstImpressionsMenuWindowQueue::_containers);
}

bool UIFirstImpressionsMenuWindowQueue::ShouldShowWindow(std::string_view) {
    return IsReadyToShow();
}

void UIFirstImpressionsMenuWindowQueue::RequestShowWindow(std::function<void()> completed, std::string_view) {
    for (const std::string& path : _containers) {
        platform::GameObject* node = path.empty() ? &GetGameObject() : GetGameObject().Find(path);
        if (auto* container =
                node != nullptr ? node->GetComponent<UIFirstImpressionMenuContainer>() : nullptr) {
            container->RequestToShow();
        }
    }
    // Calling an empty std::function would throw std::bad_function_call, so a caller may pass
    // none.
    if (completed) {
        completed();
    }
}

}  // namespace brevok::UIKit
