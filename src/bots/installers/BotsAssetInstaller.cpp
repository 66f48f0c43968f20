/*
 * Fills a battle container with the bots' content and services. The content's catalogues go in as
 * ready instances, while the services are bound by type and left for the container to build. The
 * search timing is the exception: its values come from the installer, so a factory supplies it.
 */
#include "bots/installers/BotsAssetInstaller.h"

#include <memory>

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "battle/groups/FighterGroupsSystem.h"
#include "battle/stacking/VisualStackingConfigWrapper.h"
#include "battle/state/BattleClock.h"
#include "battle/waves/FightersBurstWaveCalculator.h"
#include "bots/commands/BotCommandInterestService.h"
#include "bots/configs/BotByStageConfigsProvider.h"
#include "bots/configs/BotsBehavioursProvider.h"
#include "bots/configs/BotsContent.h"
#include "bots/configs/BotsPresetsProvider.h"
#include "bots/configs/BotsStageData.h"
#include "bots/logic/PartialMoveConfigProvider.h"
#include "bots/logic/v3/BotPresetV3DataFactory.h"
#include "bots/logic/v4/BotPresetV4DataFactory.h"
#include "bots/logic/v5/BotPresetV5DataFactory.h"
#include "bots/random/BotsRandom.h"
#include "bots/skins/BotSkinsUpgradesConfig.h"
#include "bots/state/BotStateUtility.h"
#include "platform/di/Container.h"

namespace brevok::Bots {

void BotsAssetInstaller::InstallBindings(platform::di::Container& container) {
    // Single, so the battle's bots draw from one shared sequence; separate generators would change
    // the order of draws a repeatable battle relies on.
    container.Bind<BotsRandom>().AsSingle();
    container.Bind<BotCommandInterestService>().AsSingle();
    container.BindInstance(_content.Presets);
    container.BindInstance(_content.PresetGroups);
    container.BindInstance(_content.Behaviours);
    container.BindInstance(_content.BehaviourGroups);
    container.BindInstance(_content.SkinGroups);
    container.BindInstance(_content.Debuts);
    container.Bind<BotsPresetsProvider>().AsSingle();
    container.Bind<BotsBehavioursProvider>().AsSingle();
    // Bound under its interfaces too, so code asking for an interface and code asking for the
    // class get the same object.
    container.BindInterfacesAndSelfTo<BotByStageConfigsProvider>().AsSingle();
    container.Bind<BotStateUtility>().AsSingle();
    container.Bind<BotSkinsUpgradesConfig>().AsSingle();
    container.Bind<V3::BotPresetV3DataFactory>().AsSingle();
    container.Bind<V4::BotPresetV4DataFactory>().AsSingle();
    container.Bind<BotV5::BotPresetV5DataFactory>().AsSingle();
    container.Bind<PartialMoveConfigProvider>().AsSingle();
    // The lambda captures a copy of the timing, so the factory does not depend on the installer
    // still existing when it runs.
    container.Bind<BotSearchTiming>()
        .FromFactory([timing = _timing](platform::di::Container&) {
            return std::make_unique<BotSearchTiming>(timing);
        })
        .AsSingle();
}

}  // namespace brevok::Bots
