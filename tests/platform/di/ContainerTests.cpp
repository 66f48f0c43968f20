/*
 * Builds small fake types through the container and checks what it makes, in which order, and who
 * owns the result. The fakes write their construction and hook calls into one journal, which the
 * fixture opens for the length of a test and which is then compared with an expected list. Tests
 * bind first, call Start where eager building or hooks matter, and drive frames through a stepper
 * whose loop was handed to the container. Lifetimes are read from the live count in Counter, and
 * failures from ResolveError and its text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/di/Di.h"
#include "support/FrameStepper.h"

namespace platform::di {
namespace {

// Borrowed pointer to the running fixture's vector; null before SetUp and after TearDown.
std::vector<std::string>* journal = nullptr;

// Takes no journal parameter because the container builds and calls the fakes itself. With no
// journal set the text is dropped, so a late hook does not write into a vector that is going away.
void Note(const std::string& text) {
    if (journal != nullptr) {
        journal->push_back(text);
    }
}

class IClockSource {
public:
    virtual ~IClockSource() = default;
    virtual int Now() = 0;
};

class FixedClockSource final : public IClockSource {
public:
    // The value 42 is what the tests look for to prove that this clock was the one injected.
    int Now() override { return 42; }
};

class IPlugin {
public:
    virtual ~IPlugin() = default;
    virtual std::string Name() = 0;
};

class PluginA final : public IPlugin {
public:
    std::string Name() override { return "a"; }
};
class PluginB final : public IPlugin {
public:
    std::string Name() override { return "b"; }
};

class IService {
public:
    virtual ~IService() = default;
};

// The default of 3 differs from the 7 one test passes in, so a default-built Settings cannot pass
// for the supplied one.
struct Settings {
    int volume = 3;
};

// Takes one dependency of each shape: a reference, a list and a plain value, with the Inject list
// in the same order as the constructor parameters. IService is named under Interfaces, while the
// hook interfaces are not and ITickable still resolves in the first test.
class Service final : public IInitializable,
                      public ITickable,
                      public IDisposable,
                      public IFixedTickable,
                      public ILateTickable,
                      public IService {
public:
    using Inject = di::Inject<IClockSource&, std::vector<IPlugin*>, Settings>;
    using Interfaces = di::Interfaces<IService>;
    Service(IClockSource& clock, std::vector<IPlugin*> plugins, Settings settings)
        : _clock(clock), _plugins(std::move(plugins)), _settings(settings) {
        Note("Service()");
    }
    void Initialize() override { Note("Service.Initialize"); }
    // The three tick hooks count instead of noting, so the journal keeps the same few entries
    // however many frames run.
    void Tick() override { ++ticks; }
    void FixedTick() override { ++fixedTicks; }
    void LateTick() override { ++lateTicks; }
    void Dispose() override { Note("Service.Dispose"); }

    IClockSource& _clock;
    std::vector<IPlugin*> _plugins;
    Settings _settings;
    int ticks = 0;
    int fixedTicks = 0;
    int lateTicks = 0;
};

// Each N is a type of its own, so several can be bound side by side and told apart by their
// entries, such as "new 2", "init 2" and "dispose 2".
template <int N>
class Named final : public IInitializable, public IDisposable {
public:
    Named() { Note("new " + std::to_string(N)); }
    void Initialize() override { Note("init " + std::to_string(N)); }
    void Dispose() override { Note("dispose " + std::to_string(N)); }
};

// Built on top of Named<1>, so it is created after it.
class Dependent final : public IDisposable {
public:
    using Inject = di::Inject<Named<1>&>;
    explicit Dependent(Named<1>&) { Note("new dependent"); }
    void Dispose() override { Note("dispose dependent"); }
};

// CycleA names CycleB before that class is defined. The forward declaration is enough because only
// a reference is used.
class CycleB;
class CycleA {
public:
    using Inject = di::Inject<CycleB&>;
    explicit CycleA(CycleB&) {}
};
class CycleB {
public:
    using Inject = di::Inject<CycleA&>;
    explicit CycleB(CycleA&) {}
};

class NeedsClock {
public:
    using Inject = di::Inject<IClockSource&>;
    explicit NeedsClock(IClockSource&) {}
};

// Tells how many objects were built (made, which only grows) from how many exist right now
// (alive).
struct Counter {
    Counter() {
        ++made;
        ++alive;
    }
    ~Counter() { --alive; }
    // An implicit copy would skip the counting constructor but still run the destructor: one
    // object plus one copy would leave alive at -1.
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;
    static inline int made = 0;
    static inline int alive = 0;
};

// Asks for a transient Counter, which then lives as long as it does.
struct CounterUser {
    using Inject = di::Inject<Counter&>;
    explicit CounterUser(Counter& counter) : counter(counter) {}
    // A plain reference frees nothing, so the counter's lifetime has to be managed by whoever
    // built the pair. The ownership test watches that through Counter::alive.
    Counter& counter;
};

// Every hook, each call noted with its phase and the type's number.
template <int N>
class Hooks final : public IInitializable,
                    public ITickable,
                    public IFixedTickable,
                    public ILateTickable,
                    public IDisposable {
public:
    // Entries are the phase, one space and the number. The execution order test splits them apart
    // again, so the format must stay the same in all five hooks.
    void Initialize() override { Note("Initialize " + std::to_string(N)); }
    void Tick() override { Note("Tick " + std::to_string(N)); }
    void FixedTick() override { Note("FixedTick " + std::to_string(N)); }
    void LateTick() override { Note("LateTick " + std::to_string(N)); }
    void Dispose() override { Note("Dispose " + std::to_string(N)); }
};

// Bound first, built after the Hooks<3> it needs.
class HooksOnTopOfThree final : public IInitializable, public IDisposable {
public:
    using Inject = di::Inject<Hooks<3>&>;
    explicit HooksOnTopOfThree(Hooks<3>&) {}
    // Writes a fixed 1 because this type takes the place of Hooks<1> in the order test. It has no
    // tick hooks, which is why 1 is absent from the three tick rows there.
    void Initialize() override { Note("Initialize 1"); }
    void Dispose() override { Note("Dispose 1"); }
};

class Receiver {
public:
    // There is no Inject list here; the parameter types alone say what is wanted. The pointer may
    // arrive as null and the list may be empty, while the reference is used at once.
    void Construct(IClockSource& clock, IPlugin* missing, const std::vector<IPlugin*>& plugins) {
        now = clock.Now();
        missingIsNull = missing == nullptr;
        pluginCount = static_cast<int>(plugins.size());
    }
    int now = 0;
    bool missingIsNull = false;
    int pluginCount = 0;
};

// The ids are part of the Inject list, not of the constructor. The reference needs a binding
// called "second"; the pointer asks for "none", which its test leaves unbound, and must arrive as
// null.
struct NeedsNamed {
    using Inject = di::Inject<di::Id<"second", IPlugin&>, di::Id<"none", IPlugin*>>;
    NeedsNamed(IPlugin& plugin, IPlugin* missing) : name(plugin.Name()), missingIsNull(missing == nullptr) {}
    std::string name;
    bool missingIsNull;
};

class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal = &_journal;
        // Only made has to be reset, since it never goes down; alive falls again as the counters
        // are destroyed.
        Counter::made = 0;
        // This is a static setting that outlives the fixture, so TearDown has to switch it back
        // for the tests that follow.
        Log::SetQuiet(true);
    }
    void TearDown() override {
        journal = nullptr;
        Log::SetQuiet(false);
    }
    std::vector<std::string> _journal;
    // Lives in the fixture, so it outlasts the containers that are local to a test body and hold
    // the address of its loop.
    testing_support::FrameStepper _stepper;
};

TEST_F(ContainerTest, BindsInterfacesSelfAndBothToOneSingle) {
    Container container;
    container.Bind<IClockSource>().To<FixedClockSource>().AsSingle();
    // Settings is not bound anywhere, so it has to come from WithArguments; the clock and the
    // plugin list are filled from the container.
    container.BindInterfacesAndSelfTo<Service>().AsSingle().WithArguments(Settings{7});
    container.Start();

    Service& service = container.Resolve<Service>();
    // Service has several bases, each at its own place inside the object. The cast gives the
    // address of that base part, which is what resolving the interface must return.
    EXPECT_EQ(static_cast<IService*>(&service), &container.Resolve<IService>());
    EXPECT_EQ(static_cast<ITickable*>(&service), &container.Resolve<ITickable>());
    EXPECT_EQ(service._clock.Now(), 42);
    EXPECT_EQ(service._settings.volume, 7);
    EXPECT_EQ(_journal, (std::vector<std::string>{"Service()", "Service.Initialize"}));
}

TEST_F(ContainerTest, ScopesDecideHowManyInstances) {
    Container container;
    container.Bind<Counter>().AsTransient();
    container.Start();
    // Both owners stay in scope, so the second counter cannot be given the first one's address and
    // the comparison means something.
    auto first = container.ResolveOwned<Counter>();
    auto second = container.ResolveOwned<Counter>();
    EXPECT_NE(first, second);
    EXPECT_EQ(Counter::made, 2);

    Container singles;
    singles.Bind<Counter>().AsSingle();
    // Two AsSingle bindings of one type share an instance even under different ids, while AsCached
    // keeps one per binding. So the plain id and "other" agree, and "own" differs from them but is
    // stable.
    singles.Bind<Counter>().WithId("other").AsSingle();
    singles.Bind<Counter>().WithId("own").AsCached();
    EXPECT_EQ(&singles.Resolve<Counter>(), &singles.Resolve<Counter>("other"));
    EXPECT_NE(&singles.Resolve<Counter>(), &singles.Resolve<Counter>("own"));
    EXPECT_EQ(&singles.Resolve<Counter>("own"), &singles.Resolve<Counter>("own"));
}

TEST_F(ContainerTest, EagerBindingsAreBuiltAtStartLazyOnFirstUse) {
    Container container;
    container.Bind<Counter>().AsSingle();
    // Start builds this one, which makes the count 1. The plain single waits for Resolve, which
    // brings it to 2.
    container.Bind<Counter>().WithId("eager").AsTransient().NonLazy();
    container.Start();
    EXPECT_EQ(Counter::made, 1);
    container.Resolve<Counter>();
    EXPECT_EQ(Counter::made, 2);
}

TEST_F(ContainerTest, InstancesFactoriesAndIds) {
    // Declared before the container so that it is destroyed after it; the container must hand out
    // this very object, not a copy.
    FixedClockSource outside;
    Container container;
    container.BindInstance<IClockSource>(outside);
    container.Bind<IPlugin>().To<PluginA>().AsSingle().WithId("first");
    container.Bind<IPlugin>().AsSingle().WithId("made").FromFactory(
        [](Container&) { return std::unique_ptr<IPlugin>(new PluginB()); });
    EXPECT_EQ(&container.Resolve<IClockSource>(), &outside);
    EXPECT_EQ(container.Resolve<IPlugin>("first").Name(), "a");
    EXPECT_EQ(container.Resolve<IPlugin>("made").Name(), "b");
    // A request without an id does not fall back to "first" or "made"; TryResolve answers null
    // where Resolve would throw.
    EXPECT_EQ(container.TryResolve<IPlugin>(), nullptr);
}

TEST_F(ContainerTest, ResolveAllListsParentThenChildInBindingOrder) {
    Container parent;
    parent.Bind<IPlugin>().To<PluginB>().AsSingle();
    parent.Bind<IPlugin>().To<PluginA>().AsSingle();
    auto child = parent.CreateSubContainer();
    // The same class is also bound in the parent, and the expected list b, a, b shows that such
    // duplicates are kept. The parent still lists two, so a child's bindings stay invisible to it.
    child->Bind<IPlugin>().To<PluginB>().AsCached();
    std::vector<std::string> names;
    for (IPlugin* plugin : child->ResolveAll<IPlugin>()) {
        names.push_back(plugin->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "b"}));
    EXPECT_EQ(parent.ResolveAll<IPlugin>().size(), 2u);
}

TEST_F(ContainerTest, HooksRunOnTheLoopAndDisposeInReverseCreationOrder) {
    {
        // Scoped to the inner block because the container's destructor is what runs the Dispose
        // calls checked after it.
        Container container(&_stepper.Loop());
        container.Bind<IClockSource>().To<FixedClockSource>().AsSingle();
        container.BindInterfacesTo<Dependent>().AsSingle();
        container.BindInterfacesAndSelfTo<Named<1>>().AsSingle();
        container.BindInterfacesTo<Named<2>>().AsSingle();
        container.BindInterfacesAndSelfTo<Service>().AsSingle().WithArguments(Settings{});
        container.Start();
        _stepper.Step(3, 0.02);
        Service& service = container.Resolve<Service>();
        EXPECT_EQ(service.ticks, 3);
        EXPECT_EQ(service.lateTicks, 3);
        EXPECT_EQ(service.fixedTicks, 3);
        // Drops the construction and Initialize entries so only teardown remains. Creation ran
        // Named<1>, Dependent, Named<2>, Service, and disposal must be exactly that list
        // backwards.
        _journal.clear();
    }
    // Dependent was bound first but built after Named<1>, which it needs.
    EXPECT_EQ(_journal,
              (std::vector<std::string>{"Service.Dispose", "dispose 2", "dispose dependent", "dispose 1"}));
}

TEST_F(ContainerTest, HooksRunByExecutionOrderThenBindingOrderAndDisposeNewestFirst) {
    // Bound 1..5; Hooks<3> is built first (HooksOnTopOfThree needs it). Orders:
    // 1 and 3 at 0, 2 and 4 at -100, 5 at 100.
    struct Row {
        const char* phase;
        std::vector<int> expected;
    };
    // Dispose also goes by ascending order and only turns round among equals. At -100, 2 was built
    // before 4, giving 4, 2; at 0, 3 was built before 1, giving 1, 3; then 5 at 100.
    const Row rows[] = {
        {"Initialize", {2, 4, 1, 3, 5}}, {"FixedTick", {2, 4, 3, 5}},  {"Tick", {2, 4, 3, 5}},
        {"LateTick", {2, 4, 3, 5}},      {"Dispose", {4, 2, 1, 3, 5}},
    };
    {
        Container container(&_stepper.Loop());
        container.BindInterfacesTo<HooksOnTopOfThree>().AsSingle();
        container.BindInterfacesTo<Hooks<2>>().AsSingle();
        container.BindInterfacesAndSelfTo<Hooks<3>>().AsSingle();
        container.BindInterfacesTo<Hooks<4>>().AsSingle();
        container.BindInterfacesTo<Hooks<5>>().AsSingle();
        container.BindExecutionOrder<Hooks<2>>(-100);
        container.BindExecutionOrder<Hooks<4>>(-100);
        container.BindExecutionOrder<Hooks<5>>(100);
        container.Start();
        _stepper.Step(1, 0.02);
    }
    for (const Row& row : rows) {
        std::vector<int> order;
        for (const std::string& entry : _journal) {
            const std::string prefix = std::string(row.phase) + " ";
            // Searching back from position 0 can only match at the start, so "FixedTick 3" does
            // not count as a "Tick 3". For "Tick 4" the prefix has five characters and the rest
            // parses as 4.
            if (entry.rfind(prefix, 0) == 0) {
                order.push_back(std::stoi(entry.substr(prefix.size())));
            }
        }
        EXPECT_EQ(order, row.expected) << row.phase;
    }
}

TEST_F(ContainerTest, HooklessTransientsBelongToWhoAskedForThem) {
    {
        Container container;
        container.Bind<Counter>().AsTransient();
        container.Bind<CounterUser>().AsTransient();
        container.Bind<CounterUser>().WithId("single").AsSingle();
        container.Start();
        for (int i = 0; i < 100; ++i) {
            // The returned owner is dropped at the end of the statement, so each counter dies at
            // once. If the container kept a hold on them, alive would read 100 below.
            container.ResolveOwned<Counter>();
        }
        EXPECT_EQ(Counter::alive, 0);

        auto user = container.ResolveOwned<CounterUser>();
        EXPECT_EQ(Counter::alive, 1);
        user.reset();
        EXPECT_EQ(Counter::alive, 0);

        // The container keeps this single, and with it the transient counter built for it, so
        // alive stays at 1 although the result is ignored.
        container.Resolve<CounterUser>("single");
        EXPECT_EQ(Counter::alive, 1);
        // The caller owns this one, which adds a second live counter. It is declared after the
        // container and is therefore destroyed before it.
        auto made = container.Instantiate<CounterUser>();
        EXPECT_EQ(Counter::alive, 2);

        // Nobody would own one asked for from outside.
        try {
            container.Resolve<Counter>();
            FAIL() << "expected an error";
        } catch (const ResolveError& error) {
            EXPECT_NE(std::string(error.what()).find("Counter is transient without hooks"), std::string::npos)
                << error.what();
        }
        // A single belongs to the container, so ownership of it cannot be given away.
        EXPECT_THROW(container.ResolveOwned<CounterUser>("single"), ResolveError);
    }
    // Checked after the block, when the container is gone too, so the counter held by the single
    // must have been freed with it.
    EXPECT_EQ(Counter::alive, 0);
}

TEST_F(ContainerTest, TransientsWithHooksAreKeptUntilDispose) {
    Container container(&_stepper.Loop());
    container.BindInterfacesAndSelfTo<Hooks<1>>().AsTransient();
    container.Start();
    // Start has already built one instance for its hooks and this call builds a second, hence the
    // two "Tick 1" entries from a single frame.
    container.Resolve<Hooks<1>>();
    // The container has to keep an object whose hooks it calls, so it refuses to hand over
    // ownership.
    EXPECT_THROW(container.ResolveOwned<Hooks<1>>(), ResolveError);
    _stepper.Step(1, 0.02);
    container.Dispose();
    EXPECT_EQ(std::count(_journal.begin(), _journal.end(), "Tick 1"), 2);
    EXPECT_EQ(std::count(_journal.begin(), _journal.end(), "Dispose 1"), 2);
}

TEST_F(ContainerTest, ExecutionOrderSortsInitializeThenBindingOrder) {
    Container container;
    container.BindInterfacesTo<Named<1>>().AsSingle();
    container.BindInterfacesTo<Named<2>>().AsSingle();
    container.BindInterfacesTo<Named<3>>().AsSingle();
    // Set after the bindings but before Start. It moves Initialize only: construction stays 1, 2,
    // 3 while Initialize runs 3, 1, 2.
    container.BindExecutionOrder<Named<3>>(-10);
    container.Start();
    EXPECT_EQ(_journal, (std::vector<std::string>{"new 1", "new 2", "new 3", "init 3", "init 1", "init 2"}));
}

TEST_F(ContainerTest, ChildServicesDieWithTheChild) {
    Container parent(&_stepper.Loop());
    parent.BindInterfacesTo<Named<1>>().AsSingle();
    parent.Start();
    auto child = parent.CreateSubContainer();
    child->BindInterfacesTo<Named<2>>().AsSingle();
    child->BindInterfacesAndSelfTo<Service>().AsSingle().WithArguments(Settings{});
    // Bound after the Service that needs it, which works because nothing is built before Start.
    child->Bind<IClockSource>().To<FixedClockSource>().AsSingle();
    child->Start();
    Service& service = child->Resolve<Service>();
    _stepper.Step(1);
    EXPECT_EQ(service.ticks, 1);
    _journal.clear();
    // Ends the child's services only, newest first; "dispose 1" must not appear because Named<1>
    // belongs to the parent. The service reference is dangling from here on.
    child.reset();
    EXPECT_EQ(_journal, (std::vector<std::string>{"Service.Dispose", "dispose 2"}));
    _stepper.Step(1);  // the child's tick hooks left the loop
}

TEST_F(ContainerTest, ErrorsNameTheTypes) {
    Container container;
    container.Bind<NeedsClock>().AsSingle();
    container.Bind<CycleA>().AsSingle();
    container.Bind<CycleB>().AsSingle();
    try {
        container.Resolve<NeedsClock>();
        FAIL() << "expected an error";
    } catch (const ResolveError& error) {
        std::string text = error.what();
        EXPECT_NE(text.find("no binding of platform::di::(anonymous namespace)::IClockSource"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("needed by platform::di::(anonymous namespace)::NeedsClock"), std::string::npos)
            << text;
    }
    try {
        container.Resolve<CycleA>();
        FAIL() << "expected an error";
    } catch (const ResolveError& error) {
        std::string text = error.what();
        EXPECT_NE(text.find("circular dependency"), std::string::npos) << text;
        // The chain starts at the type that was asked for, and the trailing arrow leads on to the
        // type that closes the circle.
        EXPECT_NE(text.find("CycleA -> platform::di::(anonymous namespace)::CycleB -> "), std::string::npos)
            << text;
    }
    // A failed build leaves the container usable.
    container.Bind<IClockSource>().To<FixedClockSource>().AsSingle();
    // Same binding that failed above: the earlier error must not be remembered once the clock is
    // bound.
    EXPECT_NO_THROW(container.Resolve<NeedsClock>());
}

TEST_F(ContainerTest, ConstructInjectionReadsTheMethodParameters) {
    Container container;
    container.Bind<IClockSource>().To<FixedClockSource>().AsSingle();
    // Bound as PluginA only, not as IPlugin. Binding a class does not offer it under its base, so
    // the pointer stays null and the list empty.
    container.Bind<PluginA>().AsSingle();
    Receiver receiver;
    container.Inject(receiver);
    EXPECT_EQ(receiver.now, 42);
    EXPECT_TRUE(receiver.missingIsNull);
    EXPECT_EQ(receiver.pluginCount, 0);
}

TEST_F(ContainerTest, IdDependenciesPickTheNamedBinding) {
    Container container;
    container.Bind<IPlugin>().To<PluginA>().AsSingle().WithId("first");
    container.Bind<IPlugin>().To<PluginB>().AsSingle().WithId("second");
    auto made = container.Instantiate<NeedsNamed>();
    EXPECT_EQ(made->name, "b");
    EXPECT_TRUE(made->missingIsNull);
}

TEST_F(ContainerTest, InstantiateBuildsUnboundObjects) {
    Container container;
    container.Bind<IClockSource>().To<FixedClockSource>().AsSingle();
    // NeedsClock has no binding; only its dependencies are looked up, and the caller owns the
    // result.
    std::unique_ptr<NeedsClock> made = container.Instantiate<NeedsClock>();
    EXPECT_NE(made, nullptr);
}

TEST_F(ContainerTest, ThrowingInitializeIsLoggedAndStartGoesOn) {
    struct Faulty final : IInitializable {
        void Initialize() override { throw std::runtime_error("Faulty->Initialize: broken"); }
    };
    int errors = 0;
    // The listener still hears messages while logging is quiet. It captures the local counter by
    // reference, so it must be removed before the test returns.
    int id = Log::AddListener([&](LogLevel level, std::string_view, std::string_view) {
        errors += level == LogLevel::Exception ? 1 : 0;
    });
    Container container;
    container.BindInterfacesTo<Faulty>().AsSingle();
    container.BindInterfacesTo<Named<1>>().AsSingle();
    container.Start();
    Log::RemoveListener(id);
    EXPECT_EQ(errors, 1);
    // Named<1> was bound after the faulty service, so its entry shows that Start carried on past
    // the exception.
    EXPECT_EQ(_journal.back(), "init 1");
}

}  // namespace
}  // namespace platform::di
