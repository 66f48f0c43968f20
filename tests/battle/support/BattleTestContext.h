// One battle's container for tests: the test container (manual clock, in-memory store, seeded
// random), the UI signal service, the shipped assets, the battle's installer and the fakes of the
// services other modules provide, bound to the battle's seams.
#pragma once

#include <cstdint>

#include "battle/modes/GameplayConfig.h"
#include "battle/state/BattleClock.h"
#include "battle/support/BattleFakes.h"
#include "platform/assets/Assets.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/SignalService.h"
#include "support/TestContainer.h"

namespace battle_testing {

class BattleTestContext {
public:
    // withFighters: the battle's own fighter services instead of the fake spawner.
    explicit BattleTestContext(brevok::Gameplays::GameplayConfig config = {}, std::uint64_t seed = 7,
                               bool withFighters = false);
    ~BattleTestContext();
    BattleTestContext(const BattleTestContext&) = delete;
    BattleTestContext& operator=(const BattleTestContext&) = delete;

    [[nodiscard]] platform::di::Container& Container() { return _test.Container(); }
    platform::di::Container& Start() { return _test.Start(); }
    template <class T>
    T& Resolve() {
        return _test.Container().Resolve<T>();
    }
    void Step(int frames = 1, double dt = 1.0 / 60.0) { _test.Step(frames, dt); }
    [[nodiscard]] testing_support::TestContainer& Test() { return _test; }
    [[nodiscard]] platform::Clock& Clock() { return _test.Stepper().Clock(); }
    [[nodiscard]] brevok::Gameplays::BattleClock& BattleTime() {
        return Resolve<brevok::Gameplays::BattleClock>();
    }
    [[nodiscard]] platform::SignalService& Signals() { return _signals; }

    FakeLevelController LevelController;
    FakeFightersSpawner Spawner;
    FakeMetaController Meta;
    FakeUpgradesController Upgrades;

private:
    testing_support::TestContainer _test;
    platform::SignalService _signals;
    platform::ComponentRegistry _registry;
    platform::Assets _assets;
};

}  // namespace battle_testing
