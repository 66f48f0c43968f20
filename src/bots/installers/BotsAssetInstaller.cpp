#include "bots/installers/BotsAssetInstaller.h"

#include "battle/groups/FighterGroupsSystem.h"
#include "battle/stacking/VisualStackingConfigWrapper.h"
#include "battle/waves/FightersBurstWaveCalculator.h"
#include "bots/commands/BotCommandInterestService.h"
#include "bots/configs/BotByStageConfigsProvider.h"
#include "bots/configs/BotsBehavioursProvider.h"
#include "bots/configs/BotsContent.h"
#include "bots/configs/BotsPresetsProvider.h"
#include "bots/configs/BotsStageData.h"
#include "bots/random/BotsRandom.h"
#include "bots/state/BotStateUtility.h"
#include "platform/di/Container.h"

namespace brevok::Bots {

void BotsAssetInstaller::InstallBindings(platform::di::Container& container) {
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
    container.BindInterfacesAndSelfTo<BotByStageConfigsProvider>().AsSingle();
    container.Bind<BotStateUtility>().AsSingle();
}

}  // namespace brevok::Bots
