// The screenshot pass's overlay ("ui/dev/localization_screenshot"): the language's name ("container/
// label") in a band ("container") that is shown for each capture, so every file says which language
// it holds. A plain view over the instantiated template.
#pragma once

#include <string_view>

#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
}

namespace Dravik::Localization {

class UILocalizationScreenshotView {
public:
    static constexpr std::string_view TemplateKey = "ui/dev/localization_screenshot";

    explicit UILocalizationScreenshotView(platform::GameObject& root);

    // Writes the name and shows the band.
    void Show(std::string_view languageName);
    void Hide();

private:
    platform::Ref<platform::GameObject> _container;
};

}  // namespace Dravik::Localization
