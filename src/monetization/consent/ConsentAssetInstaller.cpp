/*
 * Registers the consent config, the consent library and the eager provider in the container,
 * behind an outer installer that only forwards.
 */
#include "monetization/consent/ConsentAssetInstaller.h"

#include "monetization/consent/UserConsentLibraryInstaller.h"
#include "monetization/consent/VexmarConsentsProvider.h"
#include "platform/di/Container.h"

namespace Dravik::Consents {

void VexmarConsentAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The config is captured by value, so the factory does not need this installer to outlive the
    // call.
    container.Bind<ConsentConfig>().AsSingle().FromFactory(
        [config = _config](platform::di::Container&) { return std::make_unique<ConsentConfig>(config); });
    Kelvo::UserConsentLibraryInstaller().InstallBindings(container);
    container.BindInterfacesAndSelfTo<VexmarConsentsProvider>().AsSingle().NonLazy();
}

void ConsentAssetInstaller::InstallBindings(platform::di::Container& container) {
    // With a null installer nothing is bound and no error is raised.
    if (_consentAssetInstaller) {
        _consentAssetInstaller->InstallBindings(container);
    }
}

}  // namespace Dravik::Consents
