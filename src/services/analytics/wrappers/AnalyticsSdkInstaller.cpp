/*
 * Registers one factory for each of four SDK types, all through the same template and the same
 * options. Each factory settles the output folder, then builds its SDK on the container's frame
 * loop.
 */
#include "services/analytics/wrappers/AnalyticsSdkInstaller.h"

#include <memory>

#include "platform/di/Container.h"
#include "platform/runner/App.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace Dravik::Analytics {
namespace {

template <class Sdk>
void BindSdk(platform::di::Container& container, const platform::SdkStandInOptions& options) {
    container.Bind<Sdk>().AsSingle().FromFactory([options](platform::di::Container& resolver) {
        // The captured options are const inside the lambda, so the folder is filled in on a copy.
        platform::SdkStandInOptions own = options;
        // A folder given in the options wins over DataFolder.
        if (own.folder.empty()) {
            if (auto* data = resolver.TryResolve<platform::DataFolder>()) {
                own.folder = data->path;
            }
        }
        return std::make_unique<Sdk>(resolver.Resolve<platform::FrameLoop>(), own);
    });
}

}  // namespace

void AnalyticsSdkInstaller::InstallBindings(platform::di::Container& container) {
    BindSdk<platform::AttributionSdk>(container, _options);
    BindSdk<platform::SocialSdk>(container, _options);
    BindSdk<platform::CloudAnalyticsSdk>(container, _options);
    BindSdk<platform::ShortVideoSdk>(container, _options);
}

}  // namespace Dravik::Analytics
