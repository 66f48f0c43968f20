/*
 * Chooses between no view, a view at the scene root and a view under a named group, depending on
 * the container and on _parentGroup. Registration is a separate entry point that touches no
 * container and only makes the component types known. The view's template is built from those
 * types, so registration has to come before the eager binding creates it.
 */
#include "menu/tutorials/view/TutorialsViewAssetInstaller.h"

#include "menu/tutorials/view/UIAppTutorialButton.h"
#include "menu/tutorials/view/UIDefaultTutorialButton.h"
#include "menu/tutorials/view/UISyncRectTransforms.h"
#include "menu/tutorials/view/UITutorialClickBlocker.h"
#include "menu/tutorials/view/UITutorialElementAnimator.h"
#include "menu/tutorials/view/UITutorialFingerWidget.h"
#include "menu/tutorials/view/UITutorialFrameWidget.h"
#include "menu/tutorials/view/UITutorialHighlightElement.h"
#include "menu/tutorials/view/UITutorialView.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/SceneBindings.h"

namespace Dravik::Tutorials {

void TutorialsViewAssetInstaller::InstallBindings(platform::di::Container& container) {
    // A container without scene objects (a plain service test) has no view; highlights then do nothing.
    if (container.GetObjectContext() == nullptr) {
        platform::Log::Warning("TutorialsViewAssetInstaller", "InstallBindings",
                               "no scene to put the tutorial view in; tutorials run without it");
        return;
    }
    // The builder is a temporary: each binding is made in one expression.
    if (_parentGroup.empty()) {
        // NonLazy creates the view without waiting for somebody to ask for it, and AsSingle makes
        // all users in the container share that one. An empty group name leaves the group call out
        // altogether.
        container.Bind<UITutorialView>().FromComponentInNewTemplate(_viewTemplate).AsSingle().NonLazy();
    } else {
        container.Bind<UITutorialView>()
            .FromComponentInNewTemplate(_viewTemplate)
            .UnderTransformGroup(_parentGroup)
            .AsSingle()
            .NonLazy();
    }
}

void RegisterTutorialViewComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    UITutorialView::Register(registry, injectors);
    UITutorialHighlightElement::Register(registry, injectors);
    // The animator is the one type here registered without the injectors, so this call sets up no
    // Construct for it.
    UITutorialElementAnimator::Register(registry);
    UITutorialFingerWidget::Register(registry, injectors);
    UITutorialFrameWidget::Register(registry, injectors);
    UISyncRectTransforms::Register(registry, injectors);
    UITutorialClickBlocker::Register(registry, injectors);
    UIDefaultTutorialButton::Register(registry, injectors);
    UIAppTutorialButton::Register(registry, injectors);
}

}  // namespace Dravik::Tutorials
