/*
 * Registers the consent managers and the services they stand on in a dependency-injection
 * container. The shared services are guarded by a check for an existing binding, so an
 * implementation bound before this runs is kept. The two managers at the end have no such guard.
 */
#include "monetization/consent/UserConsentLibraryInstaller.h"

#include <memory>
#include <typeindex>

#include "app/info/IDateTimeProvider.h"
#include "monetization/consent/CloudConsentManager.h"
#include "monetization/consent/IInternetReachability.h"
#include "monetization/consent/UserConsentManager.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/net/WebRequests.h"
#include "platform/runner/App.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/ConsentFormSdk.h"
#include "platform/sdk/DeviceLocale.h"
#include "platform/sdk/EndUserConsent.h"
#include "platform/store/ISettingsStore.h"
#include "platform/ui/UiSystem.h"

namespace Kelvo {
namespace {

// The question is put for T's own type_index, so an interface must be asked for by its own type,
// not by that of a class implementing it.
template <class T>
bool Missing(platform::di::Container& container) {
    return !container.HasBinding(std::type_index(typeid(T)));
}

}  // namespace

void UserConsentLibraryInstaller::InstallBindings(platform::di::Container& container) {
    if (Missing<platform::IWebRequests>(container)) {
        container.Bind<platform::IWebRequests>().To<platform::HttpsWebRequests>().AsSingle();
    }
    if (Missing<IInternetReachability>(container)) {
        container.BindInterfacesTo<AssumedInternetReachability>().AsSingle();
    }
    if (Missing<Dravik::AppInfo::IDateTimeProvider>(container)) {
        container.BindInterfacesTo<Dravik::AppInfo::SystemDateTimeProvider>().AsSingle();
    }
    if (Missing<platform::DeviceLocale>(container)) {
        container.Bind<platform::DeviceLocale>().AsSingle();
    }
    if (Missing<platform::EndUserConsent>(container)) {
        container.Bind<platform::EndUserConsent>().AsSingle();
    }
    if (Missing<platform::ConsentFormSdk>(container)) {
        // The frame loop and settings store are resolved as required; the data folder, UI and
        // scene manager are optional and may come out null.
        container.Bind<platform::ConsentFormSdk>().AsSingle().FromFactory([](platform::di::Container& c) {
            platform::ConsentFormSdkOptions options;
            if (auto* data = c.TryResolve<platform::DataFolder>()) {
                options.standIn.folder = data->path;
            }
            // Checked before PersistentScene is called on it; with no scene manager the SDK is
            // given a null scene.
            auto* scenes = c.TryResolve<platform::SceneManager>();
            return std::make_unique<platform::ConsentFormSdk>(
                c.Resolve<platform::FrameLoop>(), c.Resolve<platform::ISettingsStore>(),
                c.TryResolve<platform::UiSystem>(), scenes == nullptr ? nullptr : &scenes->PersistentScene(),
                options);
        });
    }
    // Bound as themselves too, since UserConsentManager's constructor asks for CloudConsentManager
    // by its class.
    container.BindInterfacesAndSelfTo<CloudConsentManager>().AsSingle();
    container.BindInterfacesAndSelfTo<UserConsentManager>().AsSingle();
}

}  // namespace Kelvo
