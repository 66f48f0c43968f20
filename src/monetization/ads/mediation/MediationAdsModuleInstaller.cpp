/*
 * Registers the mediation config, the SDK unless one is already bound, and the adapter, each as a
 * single instance. The settings are copied into the factories at install time, so changes to the
 * installer's fields afterwards have no effect.
 */
#include "monetization/ads/mediation/MediationAdsModuleInstaller.h"

#include <memory>
#include <typeindex>

#include "monetization/ads/mediation/MediationAdAdapter.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/runner/App.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiSystem.h"

namespace Dravik::Ads::Mediation {

void MediationAdsModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<MediationAdConfig>().AsSingle().FromFactory(
        [config = _config](platform::di::Container&) { return std::make_unique<MediationAdConfig>(config); });
    if (!container.HasBinding(std::type_index(typeid(platform::AdsMediationSdk)))) {
        container.Bind<platform::AdsMediationSdk>().AsSingle().FromFactory(
            [options = _sdkOptions, withOverlay = _withOverlay](platform::di::Container& c) {
                platform::AdsMediationSdk::Options own = options;
                // The captured options stay untouched; only an empty folder in the copy is filled,
                // and it stays empty when no DataFolder resolves.
                if (own.standIn.folder.empty()) {
                    if (auto* data = c.TryResolve<platform::DataFolder>()) {
                        own.standIn.folder = data->path;
                    }
                }
                // Without the overlay the SDK gets null for both the UI system and the scene, and
                // neither is looked up.
                auto* scenes = withOverlay ? c.TryResolve<platform::SceneManager>() : nullptr;
                auto* ui = withOverlay ? c.TryResolve<platform::UiSystem>() : nullptr;
                return std::make_unique<platform::AdsMediationSdk>(
                    c.Resolve<platform::FrameLoop>(), ui,
                    scenes == nullptr ? nullptr : &scenes->PersistentScene(), own);
            });
    }
    container.BindInterfacesAndSelfTo<MediationAdAdapter>().AsSingle();
}

}  // namespace Dravik::Ads::Mediation
