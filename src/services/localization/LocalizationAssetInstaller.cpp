/*
 * Wires the language services into a container. The modules passed at construction bind first,
 * then the controller, the language list and the term-table wrapper. Binding itself reads no term
 * files: that work sits in the wrapper's factory, which also fetches what the wrapper needs from
 * the container.
 */
#include "services/localization/LocalizationAssetInstaller.h"

#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Container.h"
#include "platform/input/InputSystem.h"
#include "platform/render/ScreenCapture.h"
#include "platform/runner/App.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/DeviceLocale.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UiSystem.h"
#include "app/info/IAppActionTracker.h"
#include "services/analytics/common/UserPropertiesBridge.h"
#include "services/localization/LocalizationAnalyticsHandler.h"
#include "services/localization/LocalizationController.h"
#include "services/localization/LocalizationDevToolHandler.h"
#include "services/localization/LocalizationScreenshotService.h"
#include "services/localization/TermsLocalizationWrapper.h"

namespace Dravik::Localization {

void LocalizationAnalyticsModuleInstaller::InstallBindings(platform::di::Container& container) {
    // NonLazy, because the handler works through its hooks and must exist without being asked for.
    container.BindInterfacesTo<LocalizationAnalyticsHandler>().AsSingle().NonLazy();
}

void LocalizationDevToolModuleInstaller::InstallBindings(platform::di::Container& container) {
    // Bound under the base type, so it is reached as one of the panel's handlers and not by its
    // own class.
    container.Bind<platform::BaseDevToolHandler>().To<LocalizationDevToolHandler>().AsSingle();
}

void LocalizationScreenshotAssetInstaller::InstallBindings(platform::di::Container& container) {
    // One instance serves the screenshot interface, the tick and dispose hooks and the class
    // itself. It is eager because its key check has to run even when nobody requests the service.
    container.BindInterfacesAndSelfTo<LocalizationScreenshotService>().AsSingle().NonLazy();
}

LocalizationAssetInstaller::LocalizationAssetInstaller(
    LanguagesConfig languages, std::filesystem::path termsFolder,
    std::vector<std::shared_ptr<BaseLocalizationModuleInstaller>> modules)
    : _languages(std::move(languages)), _termsFolder(std::move(termsFolder)), _modules(std::move(modules)) {}

void LocalizationAssetInstaller::InstallBindings(platform::di::Container& container) const {
    for (const auto& module : _modules) {
        module->InstallBindings(container);
    }
    container.BindInterfacesAndSelfTo<LocalizationController>().AsSingle().NonLazy();
    // The lambda holds its own copy of the list, so the binding does not depend on this installer
    // staying alive.
    container.Bind<LanguagesConfig>()
        .FromFactory([languages = _languages](platform::di::Container&) {
            return std::make_unique<LanguagesConfig>(languages);
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<TermsLocalizationWrapper>()
        .FromFactory([folder = _termsFolder](platform::di::Container& owner) {
            auto& library = owner.Resolve<platform::Localization>();
            // Tables already in the library are kept and not loaded again; with an empty folder
            // path the wrapper works on whatever the library holds. Loading has to come before the
            // wrapper's constructor, which drops each configured language whose code the library
            // lacks.
            if (!folder.empty() && library.Languages().empty()) {
                library.LoadFolder(folder);
            }
            // The device locale is optional: the wrapper accepts null and then picks without it.
            return std::make_unique<TermsLocalizationWrapper>(library, owner.Resolve<LanguagesConfig>(),
                                                              owner.TryResolve<platform::DeviceLocale>());
        })
        .AsSingle();
}

}  // namespace Dravik::Localization
