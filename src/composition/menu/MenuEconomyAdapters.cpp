/*
 * Binds the seven adapters as single instances under the interfaces each one declares: five serve
 * the menu and two serve the economy's rewards, so neither side has to name the other's classes.
 */
#include "composition/menu/MenuEconomyAdapters.h"

#include "platform/di/Container.h"

namespace project {

void InstallMenuEconomyAdapters(platform::di::Container& container) {
    container.BindInterfacesTo<MenuWallet>().AsSingle();
    container.BindInterfacesTo<MenuRewards>().AsSingle();
    container.BindInterfacesTo<MenuRewardedAds>().AsSingle();
    container.BindInterfacesTo<MenuCurrencyCounters>().AsSingle();
    container.BindInterfacesTo<MenuRewardCards>().AsSingle();
    container.BindInterfacesTo<SkipitsEnabled>().AsSingle();
    container.BindInterfacesTo<RewardFxPlayer>().AsSingle();
}

}  // namespace project
