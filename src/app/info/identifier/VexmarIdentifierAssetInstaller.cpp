/*
 * Puts the identifier provider and the identities around it into the container, each as one
 * instance, so the kept tester flag and the shared initialization task are common to their users.
 */
#include "app/info/identifier/VexmarIdentifierAssetInstaller.h"

#include "app/info/identifier/VexmarIdentifierProvider.h"
#include "platform/di/Container.h"

namespace Dravik::AppInfo {

void VexmarIdentifierAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<platform::DeviceIdentity>().AsSingle();
    container.Bind<platform::PlatformIdentity>().AsSingle();
    container.Bind<platform::ApplicationIdentity>().AsSingle();
    container.Bind<QAIdentity>().AsSingle();
    container.BindInterfacesAndSelfTo<VexmarIdentifierProvider>().AsSingle();
}

}  // namespace Dravik::AppInfo
