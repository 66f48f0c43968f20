// Binds the tutorial view: UITutorialView from its template (a layer with its own canvas over menu
// and battle), created eagerly, at the scene root or under the named transform group. The services
// that drive it (UITutorialStepSystem, UITutorialHighlightSystem) are bound by TutorialsAssetInstaller.
// RegisterTutorialViewComponents makes the view's parts and the tutorial buttons known to templates.
#pragma once

#include <string>

#include "menu/tutorials/TutorialsAssetInstaller.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace Dravik::Tutorials {

class TutorialsViewAssetInstaller final : public BaseTutorialsModuleAssetInstaller {
public:
    static constexpr const char* DefaultViewTemplate = "ui/tutorials/tutorial_view";

    explicit TutorialsViewAssetInstaller(std::string viewTemplate = DefaultViewTemplate,
                                         std::string parentGroup = {})
        : _viewTemplate(std::move(viewTemplate)), _parentGroup(std::move(parentGroup)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    std::string _viewTemplate;
    std::string _parentGroup;
};

// The view, its holes, animators and widgets, the click blocker and the library's and game's
// tutorial buttons (UIDefaultTutorialButton, UIAppTutorialButton).
void RegisterTutorialViewComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors);

}  // namespace Dravik::Tutorials
