/*
 * Binds the stepper's parts, the store and the generator on construction, before a test adds its
 * own bindings.
 */
#include "support/TestContainer.h"

#include "platform/async/TaskScheduler.h"

namespace testing_support {

TestContainer::TestContainer(std::uint64_t seed)
    : _random(seed), _container(std::make_unique<platform::di::Container>(&_stepper.Loop())) {
    _container->BindInstance(_stepper.Loop());
    _container->BindInstance(_stepper.Clock());
    _container->BindInstance(_stepper.Scheduler());
    _container->BindInstance<platform::ISettingsStore>(_store);
    _container->BindInstance(_store);
    _container->BindInstance(_random);
}

// Disposes in the body, while the stepper, store and generator still exist, as members are
// destroyed after it.
TestContainer::~TestContainer() { _container->Dispose(); }

platform::di::Container& TestContainer::Start() {
    _container->Start();
    return *_container;
}

}  // namespace testing_support
