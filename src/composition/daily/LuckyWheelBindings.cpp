/*
 * Wires the lucky wheel into the game in two stages. The seams bind the configs and the mini-shop
 * sources at once; the main-menu module is returned and binds the services when its own
 * InstallBindings runs. The module starts from the wheel's own installer and then fills in the
 * types that are still unbound. The parsers and the UI components are passed through from the
 * feature.
 */
#include "composition/daily/LuckyWheelBindings.h"

#include "daily/lucky_wheel/config/LuckyWheelAvailableStateProvider.h"
#include "daily/lucky_wheel/config/LuckyWheelConfig.h"
#include "daily/lucky_wheel/installers/LuckyWheelAssetInstaller.h"
#include "daily/lucky_wheel/installers/LuckyWheelConfigsAssetInstaller.h"
#include "daily/lucky_wheel/menu/LuckyWheelMiniShopSources.h"
#include "daily/lucky_wheel/menu/LuckyWheelShowDataProvider.h"
#include "daily/lucky_wheel/menu/LuckyWheelShowWindowProvider.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsService.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsViewProvider.h"
#include "daily/lucky_wheel/rewards/LuckyWheelSpinTransaction.h"
#include "daily/lucky_wheel/service/LuckyWheelService.h"
#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyController.h"
#include "daily/lucky_wheel/tickets/WheelSpinsFreeResetService.h"
#include "daily/lucky_wheel/tickets/WheelTicketsDailyService.h"
#include "daily/lucky_wheel/ui/LuckyWheelUiComponents.h"
#include "daily/lucky_wheel/ui/UILuckyWheelRewardsSpawner.h"
#include "menu/shell/ModuleInstallers.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "platform/ui/UiSystem.h"

namespace project {
namespace {

namespace LuckyWheel = brevok::App::LuckyWheel;

// The wheel's services, then what the popup, the queue and the menu button need beside them.
class LuckyWheelMainMenuModule final : public brevok::Menu::BaseMainMenuModuleInstaller {
public:
    // The wheel's installer has to run first: each later step asks the container whether the type
    // is already bound, so a binding made by the installer wins and no type is bound twice.
    void InstallBindings(platform::di::Container& container) override {
        LuckyWheel::LuckyWheelAssetInstaller().InstallBindings(container);
        BindUnlessBound<LuckyWheel::UI::UILuckyWheelRewardsSpawner>(container);
        BindUnlessBound<LuckyWheel::LuckyWheelShowDataProvider>(container);
        BindUnlessBound<LuckyWheel::LuckyWheelSpinTransaction>(container);
        // Written out because the helper binds only the concrete type and leaves it lazy. This one
        // must also answer for its interfaces, and NonLazy has it created without waiting for
        // someone to ask for it. Binding the class itself as well is what lets the HasBinding
        // check find it on a later run.
        if (!container.HasBinding(typeid(LuckyWheel::LuckyWheelShowWindowProvider))) {
            container.BindInterfacesAndSelfTo<LuckyWheel::LuckyWheelShowWindowProvider>()
                .AsSingle()
                .NonLazy();
        }
    }

private:
    // Checks and binds the concrete type T only. A T that was bound solely through its interfaces
    // would not be seen by this check and would get a second binding.
    template <class T>
    static void BindUnlessBound(platform::di::Container& container) {
        if (!container.HasBinding(typeid(T))) {
            container.Bind<T>().AsSingle();
        }
    }
};

}  // namespace

void InstallLuckyWheelSeams(platform::di::Container& container, const std::filesystem::path& assetsRoot) {
    LuckyWheel::LuckyWheelConfigsAssetInstaller::FromAssets(assetsRoot).InstallBindings(container);
    // The feature source and the ticket source are separate singles, each reached through the
    // interfaces it declares.
    container.BindInterfacesTo<LuckyWheel::LuckyWheelMiniShopFeature>().AsSingle();
    container.BindInterfacesTo<LuckyWheel::LuckyWheelMiniShopTickets>().AsSingle();
}

std::shared_ptr<brevok::Menu::BaseMainMenuModuleInstaller> MakeLuckyWheelMainMenuModule() {
    return std::make_shared<LuckyWheelMainMenuModule>();
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> LuckyWheelSheetParsers() {
    return LuckyWheel::LuckyWheelConfigsAssetInstaller::SheetParsers();
}

void RegisterLuckyWheelComponents(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    LuckyWheel::UI::RegisterLuckyWheelUiComponents(registry, injectors);
}

}  // namespace project
