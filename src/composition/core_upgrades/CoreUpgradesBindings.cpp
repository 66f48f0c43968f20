/*
 * Binds the core upgrades config, a readiness signal and the model, and hands out the balance
 * sheet parsers. The readiness object keeps no state of its own about being ready: it asks the
 * start-up controller, and listens to its progress only to know when to raise Ready.
 */
#include "composition/core_upgrades/CoreUpgradesBindings.h"

#include "app/balance/BaseCsvSheetParser.h"
#include "app/loading/AppInitializationController.h"
#include "core_upgrades/core/CoreUpgradesAssetInstaller.h"
#include "core_upgrades/core/config/CoreUpgradesConfigsAssetInstaller.h"
#include "core_upgrades/core/config/ICoreUpgradesConfigsReady.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"

namespace project {
namespace {

// Core upgrades start once the start-up has run all its steps: the remote values and the balance
// sheets are applied by then, and the ads step has told whether rewarded ads are configured.
class CoreUpgradesConfigsReady final : public brevok::CoreUpgrades::ICoreUpgradesConfigsReady,
                                       public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<brevok::CoreUpgrades::ICoreUpgradesConfigsReady>;
    using Inject = platform::di::Inject<Loading::AppInitializationController&>;
    // When start-up is already done there is no subscription and Ready is never raised, so a user
    // must check IsReady first and wait for the event only if it is false.
    explicit CoreUpgradesConfigsReady(Loading::AppInitializationController& startup) : _startup(startup) {
        if (!_startup.IsInitialized()) {
            _progress = _startup.ProgressChanged.Subscribe([this](const Loading::AppInitializationProgress&) {
                if (_startup.IsInitialized()) {
                    // Unsubscribes before raising Ready, so later progress reports, which would
                    // also find start-up done, do not raise it again.
                    Dispose();
                    Ready.Invoke();
                }
            });
        }
    }
    // The progress handler captures this, and a copy would hold the same subscription id, so
    // copying is ruled out.
    CoreUpgradesConfigsReady(const CoreUpgradesConfigsReady&) = delete;
    CoreUpgradesConfigsReady& operator=(const CoreUpgradesConfigsReady&) = delete;
    ~CoreUpgradesConfigsReady() override { Dispose(); }

    [[nodiscard]] bool IsReady() const override { return _startup.IsInitialized(); }
    // An id of 0 means no subscription. It can run more than once, from the progress handler, the
    // container and the destructor, and resetting the id makes the later calls do nothing.
    void Dispose() override {
        if (_progress != 0) {
            _startup.ProgressChanged.Unsubscribe(_progress);
            _progress = 0;
        }
    }

private:
    Loading::AppInitializationController& _startup;
    platform::SubscriptionId _progress = 0;
};

}  // namespace

// The assets root is needed only for the config installer; the readiness signal and the model take
// what they need from the container.
void InstallCoreUpgrades(platform::di::Container& container, const std::filesystem::path& assetsRoot) {
    brevok::CoreUpgrades::CoreUpgradesConfigsAssetInstaller::FromAssets(assetsRoot)
        .InstallBindings(container);
    container.BindInterfacesTo<CoreUpgradesConfigsReady>().AsSingle();
    brevok::CoreUpgrades::CoreUpgradesAssetInstaller().InstallBindings(container);
}

// Uses neither the container nor the assets root, so it can be called before InstallCoreUpgrades.
std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> CoreUpgradesSheetParsers() {
    return brevok::CoreUpgrades::CoreUpgradesConfigsAssetInstaller::SheetParsers();
}

}  // namespace project
