#include "composition/core_upgrades/CoreUpgradesBindings.h"

#include "app/balance/BaseCsvSheetParser.h"
#include "app/loading/AppConfigsSceneController.h"
#include "core_upgrades/core/CoreUpgradesAssetInstaller.h"
#include "core_upgrades/core/config/CoreUpgradesConfigsAssetInstaller.h"
#include "core_upgrades/core/config/ICoreUpgradesConfigsReady.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"

namespace project {
namespace {

// Core upgrades start once the start-up has applied the remote values and the balance sheets: the
// app-configs step runs after the remote-configs step.
class CoreUpgradesConfigsReady final : public brevok::CoreUpgrades::ICoreUpgradesConfigsReady,
                                       public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<brevok::CoreUpgrades::ICoreUpgradesConfigsReady>;
    using Inject = platform::di::Inject<Loading::AppConfigsSceneController&>;
    explicit CoreUpgradesConfigsReady(Loading::AppConfigsSceneController& appConfigs)
        : _appConfigs(appConfigs) {
        if (!_appConfigs.IsInitialized()) {
            _initialized = _appConfigs.Initialized.Subscribe([this] { Ready.Invoke(); });
        }
    }
    CoreUpgradesConfigsReady(const CoreUpgradesConfigsReady&) = delete;
    CoreUpgradesConfigsReady& operator=(const CoreUpgradesConfigsReady&) = delete;
    ~CoreUpgradesConfigsReady() override { Dispose(); }

    [[nodiscard]] bool IsReady() const override { return _appConfigs.IsInitialized(); }
    void Dispose() override {
        if (_initialized != 0) {
            _appConfigs.Initialized.Unsubscribe(_initialized);
            _initialized = 0;
        }
    }

private:
    Loading::AppConfigsSceneController& _appConfigs;
    platform::SubscriptionId _initialized = 0;
};

}  // namespace

void InstallCoreUpgrades(platform::di::Container& container, const std::filesystem::path& assetsRoot) {
    brevok::CoreUpgrades::CoreUpgradesConfigsAssetInstaller::FromAssets(assetsRoot)
        .InstallBindings(container);
    container.BindInterfacesTo<CoreUpgradesConfigsReady>().AsSingle();
    brevok::CoreUpgrades::CoreUpgradesAssetInstaller().InstallBindings(container);
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> CoreUpgradesSheetParsers() {
    return brevok::CoreUpgrades::CoreUpgradesConfigsAssetInstaller::SheetParsers();
}

}  // namespace project
