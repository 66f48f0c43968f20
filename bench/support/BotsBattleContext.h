// The battle's and the bots' services for a bot benchmark, over flat meta stats, alive while a
// level is built and seen.
#pragma once

#include <memory>
#include <vector>

#include "battle/installers/FightersAssetInstaller.h"
#include "battle/installers/GameplayContextInstaller.h"
#include "battle/levels/LevelInfo.h"
#include "battle/stats/IMetaController.h"
#include "bots/configs/BotsContent.h"
#include "bots/installers/BotsAssetInstaller.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/ui/SignalService.h"
#include "BenchDoubles.h"

namespace bench_support {

// Starts a container with the battle and bot services but builds no level: the user resolves the
// level factory and stores the result in the level member, so that the destructor can release it
// in the right order.
struct BotsBattleContext {
    BotsBattleContext() {
        container.BindInstance(clock);
        container.BindInstance(loop);
        container.BindInstance<platform::ISettingsStore>(store);
        container.BindInstance(signals);
        container.BindInstance(assets);
        container.BindInstance<brevok::Gameplays::IMetaController>(meta);
        std::vector<std::shared_ptr<platform::di::IInstaller>> modules;
        modules.push_back(std::make_shared<brevok::Gameplays::FightersAssetInstaller>());
        // The battle's bindings go in first with a default config, then those of the bots, and
        // Start follows once both sets are complete.
        brevok::Gameplays::GameplayContextInstaller({}, std::move(modules)).InstallBindings(container);
        brevok::Bots::BotsAssetInstaller(content).InstallBindings(container);
        container.Start();
    }
    // The level goes before the services it was built from.
    ~BotsBattleContext() {
        level.reset();
        container.Dispose();
    }
    // The container is bound to members of this very object, so it must not be copied.
    BotsBattleContext(const BotsBattleContext&) = delete;
    BotsBattleContext& operator=(const BotsBattleContext&) = delete;

    FlatMeta meta;
    // Handed to the bots' installer, and declared before the container so that it outlives the
    // services.
    brevok::Bots::BotsContent content;
    platform::Clock clock;
    platform::FrameLoop loop{clock};
    platform::InMemorySettingsStore store;
    platform::SignalService signals{clock};
    platform::ComponentRegistry registry;
    platform::Assets assets{loop, registry, platform::Assets::DefaultRoot()};
    platform::di::Container container;
    // Null until the user assigns it, and resetting a null pointer in the destructor does nothing.
    std::unique_ptr<brevok::Gameplays::LevelInfo> level;
};

}  // namespace bench_support
