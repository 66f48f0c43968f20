// Container resolution: a single already built, a transient built from two
// dependencies (unbound, and through its binding after start, where the n-th
// resolve must cost what the first does), and a list of eight bindings.
#include <benchmark/benchmark.h>

#include "platform/di/Di.h"

namespace {

class IRepository {
public:
    virtual ~IRepository() = default;
    virtual int Count() = 0;
};
class Repository final : public IRepository {
public:
    int Count() override { return 1; }
};
class Clock {};
class Worker {
public:
    using Inject = platform::di::Inject<IRepository&, Clock&>;
    Worker(IRepository& repository, Clock&) : _repository(repository) {}
    IRepository& _repository;
};
template <int N>
class Plugin final : public IRepository {
public:
    int Count() override { return N; }
};

void ResolveSingle(benchmark::State& state) {
    platform::di::Container container;
    container.Bind<IRepository>().To<Repository>().AsSingle();
    container.Start();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&container.Resolve<IRepository>());
    }
}
BENCHMARK(ResolveSingle);

void ResolveTransientWithDependencies(benchmark::State& state) {
    platform::di::Container container;
    container.Bind<IRepository>().To<Repository>().AsSingle();
    container.Bind<Clock>().AsSingle();
    container.Bind<Worker>().AsTransient();
    for (auto _ : state) {
        benchmark::DoNotOptimize(container.Instantiate<Worker>());
    }
}
BENCHMARK(ResolveTransientWithDependencies);

// Each iteration takes a new Worker from the transient binding and drops it.
void ResolveTransient(benchmark::State& state) {
    platform::di::Container container;
    container.Bind<IRepository>().To<Repository>().AsSingle();
    container.Bind<Clock>().AsSingle();
    container.Bind<Worker>().AsTransient();
    container.Start();
    for (auto _ : state) {
        benchmark::DoNotOptimize(container.ResolveOwned<Worker>());
    }
}
BENCHMARK(ResolveTransient)->Iterations(2000);
BENCHMARK(ResolveTransient)->Iterations(32000);

void ResolveListOfEight(benchmark::State& state) {
    platform::di::Container container;
    container.Bind<IRepository>().To<Plugin<1>>().AsSingle();
    container.Bind<IRepository>().To<Plugin<2>>().AsSingle();
    container.Bind<IRepository>().To<Plugin<3>>().AsSingle();
    container.Bind<IRepository>().To<Plugin<4>>().AsSingle();
    container.Bind<IRepository>().To<Plugin<5>>().AsSingle();
    container.Bind<IRepository>().To<Plugin<6>>().AsSingle();
    container.Bind<IRepository>().To<Plugin<7>>().AsSingle();
    container.Bind<IRepository>().To<Plugin<8>>().AsSingle();
    for (auto _ : state) {
        benchmark::DoNotOptimize(container.ResolveAll<IRepository>());
    }
}
BENCHMARK(ResolveListOfEight);

}  // namespace
