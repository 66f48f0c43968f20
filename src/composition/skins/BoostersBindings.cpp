/*
 * Puts the boosters feature together from its own installers and links it to the inventory.
 * Configs, services and the opening screen go into one container, and a small listener is bound
 * beside them. Once initialized, that listener turns the controller's BoosterOpened into the
 * inventory's event of the same name, so neither feature has to know the other. Sheet parsers and
 * components are handed out by separate functions that take no container.
 */
#include "composition/skins/BoostersBindings.h"

#include "app/balance/BaseCsvSheetParser.h"
#include "platform/core/Event.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "skins/boosters/BoosterController.h"
#include "skins/boosters/BoostersAssetInstaller.h"
#include "skins/boosters/BoostersConfigsAssetInstaller.h"
#include "skins/boosters/UIBoosterIcon.h"
#include "skins/boosters/UIBoosterIconPresenter.h"
#include "skins/boosters/screen/BoosterScreenComponents.h"
#include "skins/boosters/screen/BoosterScreenInstaller.h"
#include "skins/inventory/InventoryBoosterEvents.h"

namespace project {
namespace {

// The inventory's badges look again at the fragments each opened booster brought.
class InventoryHearsBoosterOpened final : public platform::di::IInitializable,
                                          public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<brevok::Boosters::BoosterController&,
                                        brevok::Inventory::InventoryBoosterEvents&>;
    InventoryHearsBoosterOpened(brevok::Boosters::BoosterController& controller,
                                brevok::Inventory::InventoryBoosterEvents& events)
        : _controller(controller), _events(events) {}

    // Listening starts here and not in the constructor, so a booster opened before this call is
    // not passed on. The callback drops whatever the event carries; listeners learn only that an
    // opening happened.
    void Initialize() override {
        _subscriptions.Add(_controller.BoosterOpened, [this] { _events.BoosterOpened.Invoke(); });
    }
    // The callback holds a raw this, so the subscription must end before this object does.
    void Dispose() override { _subscriptions.Clear(); }

private:
    brevok::Boosters::BoosterController& _controller;
    brevok::Inventory::InventoryBoosterEvents& _events;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace

void InstallBoosters(platform::di::Container& container, const std::filesystem::path& assetsRoot,
                     std::optional<std::uint64_t> runSeed) {
    brevok::Boosters::BoostersConfigsAssetInstaller::FromAssets(assetsRoot).InstallBindings(container);
    // Only this installer takes the run's seed. An absent seed is passed on as an empty optional,
    // not replaced by a number here.
    brevok::Boosters::BoostersAssetInstaller::FromAssets(assetsRoot, runSeed).InstallBindings(container);
    brevok::Boosters::BoosterScreenInstaller().InstallBindings(container);
    // The class is local to this file, so other code can reach it only through its interfaces.
    container.BindInterfacesTo<InventoryHearsBoosterOpened>().AsSingle();
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> BoostersSheetParsers() {
    return brevok::Boosters::BoostersConfigsAssetInstaller::SheetParsers();
}

void RegisterBoostersComponents(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors) {
    brevok::Boosters::UIBoosterIcon::Register(registry, injectors);
    brevok::Boosters::UIBoosterIconPresenter::Register(registry, injectors);
    brevok::Boosters::RegisterBoosterScreenComponents(registry, injectors);
}

}  // namespace project
