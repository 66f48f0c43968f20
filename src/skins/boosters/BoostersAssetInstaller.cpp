/*
 * Reads the booster settings and styles from the assets folder up front, then registers them and
 * the booster services with the container. The loaded values travel from FromAssets through the
 * installer's members into the factories, so the bindings do no file reading of their own. An
 * optional run seed follows the same path to the services that draw random numbers.
 */
#include "skins/boosters/BoostersAssetInstaller.h"

#include <memory>

#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "platform/ui/Localization.h"
#include "skins/boosters/BoosterInventoryService.h"
#include "skins/boosters/PityTimerProvider.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/inventory/rewards/SkinFragmentRewardContextFactory.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/skin_system/SkinsFilterService.h"
#include "skins/boosters/BoosterConfigurator.h"
#include "skins/boosters/BoosterController.h"
#include "skins/boosters/BoosterGenerator.h"
#include "skins/boosters/BoosterInfoDataProvider.h"
#include "skins/boosters/BoosterPityOpenService.h"
#include "skins/boosters/BoosterRewardCardInfoFactory.h"
#include "skins/boosters/BoosterRewardIcons.h"
#include "skins/boosters/BoostersConfigFile.h"

namespace brevok::Boosters {

BoostersAssetInstaller BoostersAssetInstaller::FromAssets(const std::filesystem::path& assetsRoot,
                                                          std::optional<std::uint64_t> runSeed) {
    std::string source;
    const nlohmann::ordered_json settingsJson = ReadBoostersConfigFile(assetsRoot, "booster_settings.json", source);
    // The same source string is used for both files, so each Load has to follow its own read,
    // before the next read reuses the string.
    BoosterSettings settings = BoosterSettings::Load(settingsJson, source);
    const nlohmann::ordered_json stylesJson = ReadBoostersConfigFile(assetsRoot, "booster_styles.json", source);
    BoosterStylesConfig styles = BoosterStylesConfig::Load(stylesJson, source);
    return {std::move(settings), std::move(styles), runSeed};
}

void BoostersAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The lambda captures a copy of the settings, so the factory does not depend on the installer
    // still existing when it runs. The styles binding below works the same way.
    container.Bind<BoosterSettings>()
        .FromFactory([settings = _boosterSettings](platform::di::Container&) {
            return std::make_unique<BoosterSettings>(settings);
        })
        .AsSingle();
    container.Bind<BoosterStylesConfig>()
        .FromFactory([styles = _boosterStylesConfig](platform::di::Container&) {
            return std::make_unique<BoosterStylesConfig>(styles);
        })
        .AsSingle();
    // Both random services receive this same seed, but each creates its generator under its own
    // class name.
    const BoostersRandomSeed seed{_runSeed};
    container.Bind<BoosterController>().AsSingle();
    container.Bind<BoosterConfigurator>().AsSingle();
    // The seed type is in the service's Inject list but is not bound in this method, so it is
    // passed as an explicit argument. PityTimerProvider is not bound here either and needs a
    // binding from elsewhere.
    container.Bind<BoosterPityOpenService>().AsSingle().WithArguments(seed);
    container.Bind<BoosterInfoDataProvider>().AsSingle();
    container.Bind<BoosterRewardCardInfoFactory>().AsSingle().WithArguments(seed);
    container.Bind<BoosterGenerator>().AsSingle();
    // Bound through its interface list, so consumers ask for IBoosterRewardIcons and not for the
    // concrete class.
    container.BindInterfacesTo<BoosterRewardIcons>().AsSingle();
}

}  // namespace brevok::Boosters
