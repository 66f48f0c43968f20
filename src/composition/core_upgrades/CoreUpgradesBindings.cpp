#include "composition/core_upgrades/CoreUpgradesBindings.h"

#include "app/balance/BaseCsvSheetParser.h"
#include "app/loading/AppConfigsSceneController.h"
#include "core_upgrades/core/CoreUpgradesAssetInstaller.h"
#include "core_upgrades/core/config/CoreUpgradesConfigsAssetInstaller.h"
#include "core_upgrades/core/config/ICoreUpgradesConfigsReady.h"
#include "monetization/ads/core/AdsController.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"

namespace project {
namespace {

// Core upgrades start once the start-up has applied the remote values and the balance sheets (the
// app-configs step runs after the remote-configs step) and the ads step has run, whatever its
// outcome: the ads mode reads whether rewarded ads are on, which the ads facade knows only once it
// has initialised.
class CoreUpgradesConfigsReady final : public brevok::CoreUpgrades::ICoreUpgradesConfigsReady,
                                       public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<brevok::CoreUpgrades::ICoreUpgradesConfigsReady>;
    using Inject = platform::di::Inject<Loading::AppConfigsSceneController&, Dravik::Ads::AdsController&>;
    CoreUpgradesConfigsReady(Loading::AppConfigsSceneController& appConfigs, Dravik::Ads::AdsController& ads)
        : _appConfigs(appConfigs), _ads(ads), _adsStepRan(ads.IsInitialized()) {
        if (!_appConfigs.IsInitialized()) {
            _initialized = _appConfigs.Initialized.Subscribe([this] { RaiseWhenReady(); });
        }
        if (!_adsStepRan) {
            _adsInitialized = _ads.Initialized.Subscribe([this](bool) {
                _adsStepRan = true;
                RaiseWhenReady();
            });
        }
    }
    CoreUpgradesConfigsReady(const CoreUpgradesConfigsReady&) = delete;
    CoreUpgradesConfigsReady& operator=(const CoreUpgradesConfigsReady&) = delete;
    ~CoreUpgradesConfigsReady() override { Dispose(); }

    [[nodiscard]] bool IsReady() const override { return _appConfigs.IsInitialized() && _adsStepRan; }
    void Dispose() override {
        if (_initialized != 0) {
            _appConfigs.Initialized.Unsubscribe(_initialized);
            _initialized = 0;
        }
        if (_adsInitialized != 0) {
            _ads.Initialized.Unsubscribe(_adsInitialized);
            _adsInitialized = 0;
        }
    }

private:
    void RaiseWhenReady() {
        if (IsReady() && !_raised) {
            _raised = true;
            Ready.Invoke();
        }
    }

    Loading::AppConfigsSceneController& _appConfigs;
    Dravik::Ads::AdsController& _ads;
    platform::SubscriptionId _initialized = 0;
    platform::SubscriptionId _adsInitialized = 0;
    bool _adsStepRan = false;
    bool _raised = false;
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
