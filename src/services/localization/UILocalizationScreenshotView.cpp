/*
 * Drives the overlay through its "container" child, writing the language name into the label and
 * switching the container on or off.
 */
#include "services/localization/UILocalizationScreenshotView.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Text.h"

namespace Dravik::Localization {

UILocalizationScreenshotView::UILocalizationScreenshotView(platform::GameObject& root)
    : _container(root.Find("container")) {}

void UILocalizationScreenshotView::Show(std::string_view languageName) {
    platform::GameObject* container = _container.Get();
    // Without a container there is nothing to show, and the call does nothing.
    if (container == nullptr) {
        return;
    }
    if (auto* label = platform::FindPart<platform::Text>(*container, "label")) {
        label->SetText(std::string(languageName));
    }
    // Switched on after the text is set, and also when no label was found.
    container->SetActive(true);
}

void UILocalizationScreenshotView::Hide() {
    if (platform::GameObject* container = _container.Get()) {
        container->SetActive(false);
    }
}

}  // namespace Dravik::Localization
