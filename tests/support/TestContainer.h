// A container for one test: a manual clock and frame stepper (with its task
// scheduler installed), an in-memory settings store and a seeded random
// generator, all bound in a root container that ticks on the stepper's loop.
//
//   testing_support::TestContainer test;
//   test.Container().BindInterfacesAndSelfTo<Wallet>().AsSingle();
//   Wallet& wallet = test.Start().Resolve<Wallet>();
//   test.Step(10);
//
// Bindings given: FrameLoop, Clock, TaskScheduler, ISettingsStore (the
// in-memory store), InMemorySettingsStore, Random. The container is disposed
// before the rest goes.
#pragma once

#include <cstdint>

#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "platform/store/InMemorySettingsStore.h"
#include "support/FrameStepper.h"

namespace testing_support {

class TestContainer {
public:
    explicit TestContainer(std::uint64_t seed = 12345);
    ~TestContainer();
    TestContainer(const TestContainer&) = delete;
    TestContainer& operator=(const TestContainer&) = delete;

    [[nodiscard]] platform::di::Container& Container() { return *_container; }
    // Starts the container (eager bindings, Initialize) and returns it.
    platform::di::Container& Start();
    void Step(int frames = 1, double dt = 1.0 / 60.0) { _stepper.Step(frames, dt); }
    void StepSeconds(double seconds, double dt = 1.0 / 60.0) { _stepper.StepSeconds(seconds, dt); }

    [[nodiscard]] FrameStepper& Stepper() { return _stepper; }
    [[nodiscard]] platform::InMemorySettingsStore& Store() { return _store; }
    [[nodiscard]] platform::Random& GetRandom() { return _random; }

private:
    FrameStepper _stepper;
    platform::InMemorySettingsStore _store;
    platform::Random _random;
    std::unique_ptr<platform::di::Container> _container;
};

}  // namespace testing_support
