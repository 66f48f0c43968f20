/*
 * Resolves each configured path to a first-impression element and starts the ones that report they
 * are waiting. The waiting flag lives in the element, which clears it once its animation starts,
 * so a repeated request does not replay it.
 */
#include "menu/region_progress/UIFirstImpressionMenuContainer.h"

#include "menu/region_progress/UIFirstImpressionMenuElement.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace brevok::UIKit {

void UIFirstImpressionMenuContainer::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIFirstImpressionMenuContainer>("UIFirstImpressionMenuContainer")
        .Field("elements", &UIFirstImpressionMenuContainer::_elements);
}

void UIFirstImpressionMenuContainer::RequestToShow() {
    for (const std::string& path : _elements) {
        platform::GameObject* node = path.empty() ? &GetGameObject() : GetGameObject().Find(path);
        auto* element = node != nullptr ? node->GetComponent<UIFirstImpressionMenuElement>() : nullptr;
        // A path that finds no node, or a node without the component, is skipped and the rest
        // still run.
        if (element != nullptr && element->ShouldBeShown()) {
            element->Show();
        }
    }
}

}  // namespace brevok::UIKit
