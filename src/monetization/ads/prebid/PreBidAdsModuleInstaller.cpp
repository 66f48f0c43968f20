/*
 * Registers factories that run when the container needs the objects. Each lambda holds its own
 * copy of the options or the config, so it does not depend on this installer staying alive.
 */
#include "monetization/ads/prebid/PreBidAdsModuleInstaller.h"

#include <memory>
#include <typeindex>

#include "app/remote_configs/ITechnicalAnalytics.h"
#include "monetization/ads/prebid/PreBidAdditionalNetwork.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/runner/App.h"
#include "platform/sdk/AdsMediationSdk.h"

namespace Dravik::Ads::PreBid {

void PreBidAdsModuleInstaller::InstallBindings(platform::di::Container& container) {
    // Sees only the bindings made so far, so a module that brings its own SDK has to be installed
    // before this one.
    if (!container.HasBinding(std::type_index(typeid(platform::PreBidSdk)))) {
        container.Bind<platform::PreBidSdk>().AsSingle().FromFactory(
            [options = _sdkOptions](platform::di::Container& c) {
                // Works on a copy because the captured options are const here. A folder given in
                // the options wins; the data folder only fills an empty one.
                platform::PreBidSdk::Options own = options;
                if (own.standIn.folder.empty()) {
                    if (auto* data = c.TryResolve<platform::DataFolder>()) {
                        own.standIn.folder = data->path;
                    }
                }
                return std::make_unique<platform::PreBidSdk>(c.Resolve<platform::FrameLoop>(), own);
            });
    }
    container.Bind<BaseAdditionalNetwork>().AsSingle().FromFactory(
        [config = _config](platform::di::Container& c) -> std::unique_ptr<BaseAdditionalNetwork> {
            // The analytics may be unbound: the network then gets a null pointer, which it checks
            // before each event.
            return std::make_unique<PreBidAdditionalNetwork>(
                config, c.Resolve<platform::PreBidSdk>(), c.Resolve<platform::AdsMediationSdk>(),
                c.TryResolve<Quenby::RemoteConfigs::ITechnicalAnalytics>());
        });
}

}  // namespace Dravik::Ads::PreBid
