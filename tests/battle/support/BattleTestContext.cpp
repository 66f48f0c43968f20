#include "battle/support/BattleTestContext.h"

#include "battle/installers/GameplayContextInstaller.h"
#include "platform/di/Container.h"

namespace battle_testing {

BattleTestContext::BattleTestContext(brevok::Gameplays::GameplayConfig config, std::uint64_t seed)
    : _test(seed),
      _signals(_test.Stepper().Clock()),
      _assets(_test.Stepper().Loop(), _registry, platform::Assets::DefaultRoot()) {
    platform::di::Container& container = _test.Container();
    container.BindInstance(_signals);
    container.BindInstance(_assets);
    container.BindInstance<brevok::Gameplays::ILevelController>(LevelController);
    container.BindInstance<brevok::Gameplays::IFightersSpawner>(Spawner);
    container.BindInstance<brevok::Gameplays::IMetaController>(Meta);
    container.BindInstance<brevok::Gameplays::IUpgradesController>(Upgrades);
    brevok::Gameplays::GameplayContextInstaller(config).InstallBindings(container);
}

BattleTestContext::~BattleTestContext() {
    // The services go before the signal service and the assets they use.
    _test.Container().Dispose();
}

}  // namespace battle_testing
