/*
 * Wires the store purchases into the container: a factory for the billing SDK, built on first need
 * from the options given here, and the store wrapper that depends on it.
 */
#include "monetization/purchases/store/StorePurchasesModuleInstaller.h"

#include <memory>
#include <typeindex>

#include "monetization/purchases/store/StorePurchasesWrapper.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/runner/App.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/ISettingsStore.h"
#include "platform/ui/UiSystem.h"

namespace Quenby::Purchases::Wrappers {

void StorePurchasesModuleInstaller::Install(platform::di::Container& container) {
    if (!container.HasBinding(std::type_index(typeid(platform::BillingSdk)))) {
        container.Bind<platform::BillingSdk>().AsSingle().FromFactory(
            [options = _sdkOptions, withOverlay = _withOverlay](platform::di::Container& c) {
                // The captured options are const inside this lambda, so the folder is filled in on
                // a copy. A folder already set wins over the container's DataFolder.
                platform::BillingSdk::Options own = options;
                if (own.standIn.folder.empty()) {
                    if (auto* data = c.TryResolve<platform::DataFolder>()) {
                        own.standIn.folder = data->path;
                    }
                }
                // TryResolve lets an app without scenes or UI still build the SDK; the missing
                // parts are passed as null.
                auto* scenes = withOverlay ? c.TryResolve<platform::SceneManager>() : nullptr;
                auto* ui = withOverlay ? c.TryResolve<platform::UiSystem>() : nullptr;
                return std::make_unique<platform::BillingSdk>(
                    c.Resolve<platform::FrameLoop>(), c.Resolve<platform::ISettingsStore>(), ui,
                    scenes == nullptr ? nullptr : &scenes->PersistentScene(), own);
            });
    }
    container.BindInterfacesAndSelfTo<StorePurchasesWrapper>().AsSingle().NonLazy();
}

}  // namespace Quenby::Purchases::Wrappers
