/*
 * Wires one battle into the test container. The constructor only makes bindings, and the container
 * starts later through Start, so a caller can still add its own in between. Tests then drive the
 * battle through the fakes kept as members of the context.
 */
#include "battle/support/BattleTestContext.h"

#include <memory>

#include "battle/installers/FightersAssetInstaller.h"
#include "battle/installers/GameplayContextInstaller.h"
#include "platform/di/Container.h"

namespace battle_testing {

BattleTestContext::BattleTestContext(brevok::Gameplays::GameplayConfig config, std::uint64_t seed,
                                     bool withFighters)
    : _test(seed),
      _signals(_test.Stepper().Clock()),
      _assets(_test.Stepper().Loop(), _registry, platform::Assets::DefaultRoot()) {
    platform::di::Container& container = _test.Container();
    container.BindInstance(_signals);
    container.BindInstance(_assets);
    container.BindInstance<brevok::Gameplays::ILevelController>(LevelController);
    std::vector<std::shared_ptr<platform::di::IInstaller>> modules;
    // Either the installer passed on below supplies the fighter services or the fake does; with
    // fighters, Spawner stays unbound.
    if (withFighters) {
        modules.push_back(std::make_shared<brevok::Gameplays::FightersAssetInstaller>());
    } else {
        container.BindInstance<brevok::Gameplays::IFightersSpawner>(Spawner);
    }
    container.BindInstance<brevok::Gameplays::IMetaController>(Meta);
    container.BindInstance<brevok::Gameplays::IUpgradesController>(Upgrades);
    brevok::Gameplays::GameplayContextInstaller(config, std::move(modules)).InstallBindings(container);
}

// Members go in reverse order of declaration, so without the explicit Dispose, _assets and
// _signals would be gone before _test.
BattleTestContext::~BattleTestContext() {
    // The services go before the signal service and the assets they use.
    _test.Container().Dispose();
}

}  // namespace battle_testing
