// The dependency-injection container: owns the app's services and builds
// them from their declared dependencies (see Inject.h).
//
// Life of a container: bind (installers), Start (eager bindings and every
// binding exposing a hook interface are created in binding order, then
// Initialize runs, then the tick hooks join the frame loop), resolve freely,
// Dispose (tick hooks leave the loop, Dispose hooks run, owned objects are
// destroyed newest first). References returned by Resolve stay valid until
// Dispose, except for the objects below that die earlier.
//
// Hook order (BindExecutionOrder, default 0): lower orders run first for
// Initialize, Tick, FixedTick, LateTick and Dispose alike, so an order of
// -100 initializes, ticks and disposes before order 0. Within one order,
// Initialize and the ticks follow binding order (then creation order for one
// transient binding); Dispose runs in reverse order of creation.
//
// Objects the scene owns: a binding may hand out a scene object or component
// (FromNewComponentOnNewGameObject, FromComponentInNewTemplate, FromInstance
// or FromMethod of a component). The scene may destroy it at any moment
// (Destroy, a scene unload, shutdown); the binding follows its object. From
// the destruction on the container never calls its hooks again (no tick of
// any kind, no Dispose) and never hands it out: Resolve throws ResolveError
// naming the type, TryResolve gives null, ResolveAll and list dependencies
// leave it out. The container watches the object's life token, never its
// memory, so binding a component to hook interfaces is legal.
//
// Transients: a transient binding builds a new object for every resolve.
// One exposing a hook interface is kept until Dispose (its hooks must run).
// One without hooks is not kept: it belongs to the object that asked for it
// (a dependency of an object the container builds is freed with that object;
// one asked for by Instantiate, Inject or an object owned elsewhere lives
// until that object is destroyed or the container is disposed), or to the
// caller of ResolveOwned. Asking Resolve, TryResolve or ResolveAll for one
// from outside any of these (a service's Initialize, say) is a ResolveError,
// since nobody would own it. An eager (NonLazy) transient built at Start is
// kept.
//
// Sub-containers: CreateSubContainer makes a child that sees its parent's
// bindings (the project container is the root, each scene has a child). A
// child must be disposed before its parent. ResolveAll lists the parent's
// bindings first, then the child's, each in binding order.
//
// Errors: a missing binding, an ambiguous single resolve, a dependency cycle
// or a destroyed object throws ResolveError naming the types; these are
// programmer mistakes. Main thread only; resolve in constructors or
// Initialize, never in Tick.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class FrameLoop;
}

namespace platform::di {

class Container;
struct ObjectContext;

class ResolveError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

enum class Scope { Single, Transient, Cached };

namespace detail {

using Caster = void* (*)(void*);

template <class From, class To>
void* CastTo(void* object) {
    return static_cast<To*>(static_cast<From*>(object));
}

// Values given with WithArguments, matched by type.
struct Arguments {
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> values;

    template <class T>
    T* Find() const {
        for (const auto& [type, value] : values) {
            if (type == std::type_index(typeid(T))) {
                return static_cast<T*>(value.get());
            }
        }
        return nullptr;
    }
};

// Whether a bound object is still there. Objects the container does not own
// and that can die first (scene objects, components) carry their life token.
struct Life {
    std::weak_ptr<const void> token;
    bool watched = false;
    [[nodiscard]] bool Alive() const { return !watched || !token.expired(); }
};

struct Created {
    void* object = nullptr;
    // Null when the object belongs to someone else (an instance, the scene).
    std::shared_ptr<void> owner;
    Life life;
};

struct HookCasters {
    IInitializable* (*initializable)(void*) = nullptr;
    ITickable* (*tickable)(void*) = nullptr;
    IFixedTickable* (*fixedTickable)(void*) = nullptr;
    ILateTickable* (*lateTickable)(void*) = nullptr;
    IDisposable* (*disposable)(void*) = nullptr;
    [[nodiscard]] bool Any() const {
        return initializable || tickable || fixedTickable || lateTickable || disposable;
    }
};

struct Binding {
    std::vector<std::pair<std::type_index, Caster>> contracts;
    std::string id;
    std::type_index concrete = std::type_index(typeid(void));
    Scope scope = Scope::Single;
    bool nonLazy = false;
    // Shared with other single FromNew bindings of the same concrete type.
    bool sharedByConcrete = true;
    HookCasters hooks;
    Arguments arguments;
    std::function<Created(Container&, Binding&)> create;
    // Object settings for component and template bindings.
    std::string objectName;
    std::string parentGroup;
    Created cached;
    int index = 0;
    bool resolving = false;
};

template <class T, class = void>
struct HasInjectList : std::false_type {};
template <class T>
struct HasInjectList<T, std::void_t<typename T::Inject>> : std::true_type {};

template <class T, class = void>
struct HasInterfaceList : std::false_type {};
template <class T>
struct HasInterfaceList<T, std::void_t<typename T::Interfaces>> : std::true_type {};

template <class T>
concept HasConstruct = requires {
    &T::Construct;
};

template <class T>
struct IsVectorOfPointers : std::false_type {};
template <class T>
struct IsVectorOfPointers<std::vector<T*>> : std::true_type {
    using Element = T;
};

}  // namespace detail

template <class T>
class BindBuilder;
template <class... Contracts>
class ContractBuilder;

class Container {
public:
    // A root container; tick hooks join `loop` when given.
    explicit Container(FrameLoop* loop = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // A child that sees this container's bindings and ticks on the same loop.
    [[nodiscard]] std::unique_ptr<Container> CreateSubContainer();
    [[nodiscard]] Container* Parent() const { return _parent; }
    [[nodiscard]] FrameLoop* Loop() const { return _loop; }
    // Where component and template bindings put their objects; a child uses
    // its parent's unless given its own. The context must outlive the container.
    void SetObjectContext(ObjectContext* context) { _objectContext = context; }
    [[nodiscard]] ObjectContext* GetObjectContext() const;

    // Binds T to itself; `.To<U>()` turns it into a binding of contract T to U.
    template <class T>
    BindBuilder<T> Bind();
    // Binds several contracts to one concrete type given with `.To<U>()`.
    template <class C1, class C2, class... Cs>
    ContractBuilder<C1, C2, Cs...> Bind();
    // Binds T to its hook interfaces and its declared Interfaces list.
    template <class T>
    BindBuilder<T> BindInterfacesTo();
    // As BindInterfacesTo, and to T itself.
    template <class T>
    BindBuilder<T> BindInterfacesAndSelfTo();
    // Shorthand for Bind<T>().FromInstance(instance): not owned, single.
    template <class T>
    BindBuilder<T> BindInstance(T& instance);
    // Order of T's hooks among others (lower first; default 0, ties by binding order).
    template <class T>
    void BindExecutionOrder(int order) {
        _executionOrder[std::type_index(typeid(T))] = order;
    }

    // Creates eager bindings, runs Initialize hooks and joins the loop. Once.
    void Start();
    // Leaves the loop, runs Dispose hooks newest first and frees owned objects.
    void Dispose();
    [[nodiscard]] bool IsStarted() const { return _started; }

    template <class T>
    T& Resolve(std::string_view id = {});
    template <class T>
    T* TryResolve(std::string_view id = {});
    template <class T>
    std::vector<T*> ResolveAll(std::string_view id = {});
    // A new object from T's transient binding without hooks, owned by the
    // caller alone; ResolveError for any other kind of binding.
    template <class T>
    std::shared_ptr<T> ResolveOwned(std::string_view id = {});
    [[nodiscard]] bool HasBinding(std::type_index contract, std::string_view id = {}) const;

    // Builds an unbound T with its dependencies; the caller owns it.
    template <class T>
    std::unique_ptr<T> Instantiate();
    // Calls obj.Construct(...) with resolved arguments when T has one.
    template <class T>
    void Inject(T& obj);

    // A new empty binding record; the builders fill it.
    detail::Binding& AddBinding();

    template <class T, class... Deps>
    T* NewObject(const detail::Arguments* arguments, ::platform::di::Inject<Deps...>*);

private:
    // What the asker of a resolve wants.
    enum class Need { Required, Optional, Owned, Kept };
    struct Record {
        detail::Created created;
        detail::Binding* binding = nullptr;
        std::int64_t sequence = 0;
    };
    struct Hooked {
        int order;
        int bindingIndex;
        std::int64_t sequence;
        void* hook;
        detail::Life life;
    };
    // Hookless transients asked for by an object the container does not own.
    struct Holding {
        detail::Life life;
        std::shared_ptr<void> owner;
    };
    // Collects the hookless transients built while Instantiate or Inject runs.
    class BuildScope {
    public:
        BuildScope(Container& container, detail::Life life);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Container& _container;
        detail::Life _life;
        std::size_t _depth;
        int _exceptions;
    };
    static void InsertSorted(std::vector<Hooked>& list, Hooked hooked);

    detail::Binding* FindSingle(std::type_index contract, std::string_view id) const;
    void* ResolveRaw(std::type_index contract, std::string_view id, Need need);
    void ResolveAllRaw(std::type_index contract, std::string_view id, std::vector<void*>& out);
    detail::Created ResolveOwnedRaw(std::type_index contract, std::string_view id);
    void* ResolveBinding(detail::Binding& binding, std::type_index contract, Need need,
                         std::shared_ptr<void>* handOut = nullptr);
    void HandOver(detail::Binding& binding, detail::Created& created, Need need,
                  std::shared_ptr<void>* handOut);
    detail::Created CreateInstance(detail::Binding& binding);
    void Register(detail::Binding& binding, const detail::Created& created);
    void Keep(std::vector<std::shared_ptr<void>> held, detail::Life life);
    void Sweep();
    void AttachToLoop();
    int OrderOf(const detail::Binding& binding) const;

    template <class T>
    friend class BindBuilder;

    Container* _parent = nullptr;
    FrameLoop* _loop = nullptr;
    ObjectContext* _objectContext = nullptr;
    std::vector<std::unique_ptr<detail::Binding>> _bindings;
    std::map<std::type_index, detail::Created> _singlesByConcrete;
    std::map<std::type_index, int> _executionOrder;
    std::vector<Record> _records;
    // Record of each object, so one object reached through two bindings takes its hooks once.
    std::unordered_map<const void*, std::size_t> _recordOf;
    std::vector<Holding> _holdings;
    // Records and holdings of destroyed objects are dropped once the lists reach this size.
    std::size_t _sweepAt = 64;
    std::vector<Hooked> _tickables;
    std::vector<Hooked> _fixedTickables;
    std::vector<Hooked> _lateTickables;
    std::vector<std::uint64_t> _loopCallbacks;
    std::int64_t _nextSequence = 0;
    bool _starting = false;
    bool _started = false;
    bool _disposed = false;
};

}  // namespace platform::di

#include "platform/di/BindBuilder.h"
