/*
 * Binds one AdsTestAds that the panel page and the optional buttons share, so a request from
 * either shows in the same last result.
 */
#include "monetization/ads/dev/AdsDevToolModuleInstaller.h"

#include "monetization/ads/dev/AdsDevButtons.h"
#include "monetization/ads/dev/AdsDevTool.h"
#include "monetization/ads/dev/AdsTestAds.h"
#include "platform/di/Container.h"

namespace Dravik::Ads {

void AdsDevToolModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<AdsTestAds>().AsSingle();
    container.Bind<platform::BaseDevToolHandler>().To<AdsDevTool>().AsSingle();
    if (_withButtons) {
        // Nothing asks for the buttons by type, so they are created eagerly.
        container.BindInterfacesAndSelfTo<AdsDevButtons>().AsSingle().NonLazy();
    }
}

}  // namespace Dravik::Ads
