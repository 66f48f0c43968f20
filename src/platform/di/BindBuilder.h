// The fluent binding grammar and the container's template members.
// Included by Container.h; not meant to be included on its own.
#pragma once

#include "platform/di/Container.h"
#include "platform/scene/Component.h"

namespace platform::di {

namespace detail {

// The life of an object the container does not own: watched when it is a
// scene object or component (found through its static type or, for an
// interface, its dynamic one), otherwise taken to outlive the container.
template <class T>
Life LifeOf(T* object) {
    if constexpr (requires { object->LifeToken(); }) {
        // The static check comes first because it costs nothing at run time. The dynamic_cast
        // below needs a polymorphic T, hence the second constexpr test; without it a plain struct
        // would not compile.
        return Life{object->LifeToken(), true};
    } else if constexpr (std::is_polymorphic_v<T>) {
        if (const auto* component = dynamic_cast<const Component*>(object)) {
            return Life{component->LifeToken(), true};
        }
    }
    return {};
}

template <class T>
HookCasters HookCastersFor(const std::vector<std::pair<std::type_index, Caster>>& contracts) {
    // A hook is set only if T derives from the interface and the binding also lists it as a
    // contract. For a Foo that is ITickable, Bind<Foo>() records just Foo, so it is not ticked
    // through that binding; BindInterfacesTo<Foo>() records ITickable and sets the hook.
    HookCasters hooks;
    auto exposes = [&](const std::type_info& type) {
        for (const auto& contract : contracts) {
            if (contract.first == std::type_index(type)) {
                return true;
            }
        }
        return false;
    };
    if constexpr (std::is_base_of_v<IInitializable, T>) {
        if (exposes(typeid(IInitializable))) {
            // The pointer must first become T* again. With several bases the interface may sit at
            // an offset inside T, and a direct cast from void* would miss it.
            hooks.initializable = [](void* p) -> IInitializable* { return static_cast<T*>(p); };
        }
    }
    if constexpr (std::is_base_of_v<ITickable, T>) {
        if (exposes(typeid(ITickable))) {
            hooks.tickable = [](void* p) -> ITickable* { return static_cast<T*>(p); };
        }
    }
    if constexpr (std::is_base_of_v<IFixedTickable, T>) {
        if (exposes(typeid(IFixedTickable))) {
            hooks.fixedTickable = [](void* p) -> IFixedTickable* { return static_cast<T*>(p); };
        }
    }
    if constexpr (std::is_base_of_v<ILateTickable, T>) {
        if (exposes(typeid(ILateTickable))) {
            hooks.lateTickable = [](void* p) -> ILateTickable* { return static_cast<T*>(p); };
        }
    }
    if constexpr (std::is_base_of_v<IDisposable, T>) {
        if (exposes(typeid(IDisposable))) {
            hooks.disposable = [](void* p) -> IDisposable* { return static_cast<T*>(p); };
        }
    }
    return hooks;
}

template <class T, class C>
void AddContract(Binding& binding) {
    // Without this check a wrong To<...> would fail deep inside the caster instead of here with a
    // readable message.
    static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>,
                  "the concrete type must derive from the contract");
    // Repeats are not filtered, and FindSingle counts entries, so a contract listed twice in one
    // binding makes Resolve throw as if there were two bindings. List each contract once.
    binding.contracts.emplace_back(std::type_index(typeid(C)), &CastTo<T, C>);
}

template <class T, class... Is>
void AddInterfaceList(Binding& binding, Interfaces<Is...>*) {
    (AddContract<T, Is>(binding), ...);
}

template <class T>
void AddInterfaces(Binding& binding) {
    // The five lifecycle interfaces are found by inheritance and become contracts by themselves.
    // They should not be named again in T::Interfaces.
    if constexpr (std::is_base_of_v<IInitializable, T>) {
        AddContract<T, IInitializable>(binding);
    }
    if constexpr (std::is_base_of_v<ITickable, T>) {
        AddContract<T, ITickable>(binding);
    }
    if constexpr (std::is_base_of_v<IFixedTickable, T>) {
        AddContract<T, IFixedTickable>(binding);
    }
    if constexpr (std::is_base_of_v<ILateTickable, T>) {
        AddContract<T, ILateTickable>(binding);
    }
    if constexpr (std::is_base_of_v<IDisposable, T>) {
        AddContract<T, IDisposable>(binding);
    }
    // Other base classes become contracts only when T::Interfaces names them. The null pointer
    // carries the list's type for deduction and is never read.
    if constexpr (HasInterfaceList<T>::value) {
        AddInterfaceList<T>(binding, static_cast<typename T::Interfaces*>(nullptr));
    }
}

// Left without a body on purpose of selection: a parameter kind with no specialization below, such
// as T&&, stops the build.
template <class D>
struct Dependency;

template <class T>
struct Dependency<T&> {
    using Value = std::remove_const_t<T>;
    // An argument given to the binding wins over the container. The reference points into the
    // binding's stored value, so all objects built from that binding share it. With neither an
    // argument nor a binding, Resolve throws.
    static T& Get(Container& container, const Arguments* arguments) {
        if (arguments != nullptr) {
            if (Value* given = arguments->Find<Value>()) {
                return *given;
            }
        }
        return container.Resolve<Value>();
    }
};

template <class T>
struct Dependency<T*> {
    using Value = std::remove_const_t<T>;
    // A pointer marks an optional dependency: with no binding, or when the object was destroyed,
    // the constructor gets null and must cope. Two matching bindings or a cycle still throw.
    static T* Get(Container& container, const Arguments* arguments) {
        if (arguments != nullptr) {
            if (Value* given = arguments->Find<Value>()) {
                return given;
            }
        }
        return container.TryResolve<Value>();
    }
};

template <class T>
struct Dependency<std::vector<T*>> {
    // Gathers every match, those of parent containers first. No match gives an empty vector, not
    // an error.
    static std::vector<T*> Get(Container& container, const Arguments*) { return container.ResolveAll<T>(); }
};

template <class T>
struct Dependency<const std::vector<T*>&> : Dependency<std::vector<T*>> {};

template <FixedString Name, class T>
struct Dependency<Id<Name, T&>> {
    // A named dependency goes straight to the container; WithArguments values carry no id and are
    // not looked at.
    static T& Get(Container& container, const Arguments*) {
        return container.Resolve<std::remove_const_t<T>>(Name.View());
    }
};

template <FixedString Name, class T>
struct Dependency<Id<Name, T*>> {
    static T* Get(Container& container, const Arguments*) {
        return container.TryResolve<std::remove_const_t<T>>(Name.View());
    }
};

template <class T>
auto InjectTag() {
    // The result is a typed null pointer whose type lets NewObject deduce the dependency list. A
    // class without a list counts as having no dependencies and is default constructed.
    if constexpr (HasInjectList<T>::value) {
        return static_cast<typename T::Inject*>(nullptr);
    } else {
        return static_cast<Inject<>*>(nullptr);
    }
}

// A by-value parameter (a config record handed in with WithArguments).
template <class T>
struct ValueDependency {
    // Copies the value, so the new object may change its own without touching the binding's
    // argument or the container's object.
    static T Get(Container& container, const Arguments* arguments) {
        if (arguments != nullptr) {
            if (T* given = arguments->Find<T>()) {
                return *given;
            }
        }
        return container.Resolve<T>();
    }
};

template <class D>
struct IsId : std::false_type {};
template <FixedString Name, class T>
struct IsId<Id<Name, T>> : std::true_type {};

// A vector parameter is stripped of const and &, so Get returns a fresh vector by value. For a
// const& parameter that vector is a temporary which dies once the call is over: the receiver must
// copy it, not keep the reference.
template <class D>
using DependencyOf =
    std::conditional_t<std::is_reference_v<D> || std::is_pointer_v<D> || IsId<D>::value ||
                           IsVectorOfPointers<std::remove_cvref_t<D>>::value,
                       Dependency<std::conditional_t<IsVectorOfPointers<std::remove_cvref_t<D>>::value,
                                                     std::remove_cvref_t<D>, D>>,
                       ValueDependency<D>>;

// Base is deduced apart from C because Construct may be inherited, and then &T::Construct has the
// base's type. No arguments are passed on, so everything comes from the container. Unlike the
// braces in NewObject, a call does not fix the order in which the dependencies are resolved.
template <class Base, class C, class R, class... A>
void CallConstructOn(Container& container, C& object, R (Base::*method)(A...)) {
    (static_cast<Base&>(object).*method)(DependencyOf<A>::Get(container, nullptr)...);
}

}  // namespace detail

// Builder of one binding with a known concrete type T.
template <class T>
class BindBuilder {
public:
    // The binding lives on the heap behind a unique_ptr, so this reference holds while more
    // bindings are added.
    BindBuilder(Container& container, detail::Binding& binding) : _container(container), _binding(binding) {}

    // Makes this a binding of the current contracts to U (U derives from them).
    template <class U>
    BindBuilder<U> To() {
        // The contract was recorded for T itself; remake its caster for U.
        _binding.contracts.clear();
        // Only T stays as a contract. Bind<IFoo>().To<Foo>() ends with the single contract IFoo,
        // reached by a cast from Foo; contracts added earlier are gone.
        detail::AddContract<U, T>(_binding);
        BindBuilder<U> next(_container, _binding);
        next.FromNew();
        return next;
    }

    // Lookups compare ids exactly, so Resolve without an id does not find a binding that has one.
    BindBuilder& WithId(std::string_view id) {
        _binding.id = std::string(id);
        return *this;
    }
    BindBuilder& AsSingle() {
        _binding.scope = Scope::Single;
        return *this;
    }
    BindBuilder& AsTransient() {
        _binding.scope = Scope::Transient;
        return *this;
    }
    // One object per binding rather than per concrete type: two cached bindings to Foo give two
    // Foos, where two plain single ones share one.
    BindBuilder& AsCached() {
        _binding.scope = Scope::Cached;
        _binding.sharedByConcrete = false;
        return *this;
    }
    // Created (and initialized) when the container starts.
    BindBuilder& NonLazy() {
        _binding.nonLazy = true;
        return *this;
    }
    BindBuilder& Lazy() {
        _binding.nonLazy = false;
        return *this;
    }

    // Builds a new T from its Inject list (the default).
    BindBuilder& FromNew() {
        // An abstract T, or one that cannot be built without a list, gets no recipe here. That
        // lets Bind<IFoo>() compile before To<Foo>() follows; if To is left out, CreateInstance
        // throws.
        if constexpr (!std::is_abstract_v<T> &&
                      (detail::HasInjectList<T>::value || std::is_default_constructible_v<T>)) {
            _binding.concrete = std::type_index(typeid(T));
            _binding.sharedByConcrete = _binding.scope != Scope::Cached;
            _binding.create = [](Container& container, detail::Binding& binding) {
                // The container passed in is the one that holds the binding. A service bound in a
                // parent therefore takes its dependencies from the parent, even when a child asked
                // for it.
                std::shared_ptr<T> made(container.template NewObject<T>(&binding.arguments, Tag()));
                detail::Created created;
                created.object = made.get();
                created.owner = std::move(made);
                return created;
            };
        }
        Refresh();
        return *this;
    }
    // An existing object the container does not own.
    BindBuilder& FromInstance(T& instance) {
        T* pointer = &instance;
        _binding.concrete = std::type_index(typeid(T));
        _binding.sharedByConcrete = false;
        _binding.create = [pointer](Container&, detail::Binding&) {
            // The null owner means nothing here deletes the object. Its life is looked up when the
            // binding is first resolved, not when it is made.
            return detail::Created{pointer, nullptr, detail::LifeOf(pointer)};
        };
        Refresh();
        return *this;
    }
    // A factory whose result the container owns.
    BindBuilder& FromFactory(std::function<std::unique_ptr<T>(Container&)> factory) {
        _binding.concrete = std::type_index(typeid(T));
        // The result may differ from what another binding of T builds, so it is not shared by
        // type.
        _binding.sharedByConcrete = false;
        _binding.create = [factory = std::move(factory)](Container& container, detail::Binding&) {
            std::shared_ptr<T> made(factory(container).release());
            // Throwing keeps a null result out of the cache, and the next resolve calls the
            // factory again.
            if (!made) {
                throw ResolveError("Container->Resolve: factory of " + TypeName<T>() + " returned nothing");
            }
            detail::Created created;
            created.object = made.get();
            created.owner = std::move(made);
            return created;
        };
        Refresh();
        return *this;
    }
    // A method returning an object owned elsewhere.
    BindBuilder& FromMethod(std::function<T&(Container&)> method) {
        _binding.concrete = std::type_index(typeid(T));
        _binding.sharedByConcrete = false;
        _binding.create = [method = std::move(method)](Container& container, detail::Binding&) {
            // For a single or cached binding the method runs once and its object is remembered;
            // for a transient it runs at each resolve.
            T* object = &method(container);
            return detail::Created{object, nullptr, detail::LifeOf(object)};
        };
        Refresh();
        return *this;
    }
    // Values matched by type before the container is asked (FromNew only).
    template <class... A>
    BindBuilder& WithArguments(A... values) {
        (_binding.arguments.values.emplace_back(std::type_index(typeid(A)),
                                                std::make_shared<A>(std::move(values))),
         ...);
        // Objects built with their own values must not stand in for other bindings of T. FromNew
        // sets this flag again, so it belongs before this call. Values are filed under their
        // deduced type: "x" is stored as const char*, not as std::string.
        _binding.sharedByConcrete = false;
        return *this;
    }

    // Scene forms, defined in platform/di/SceneBindings.h.
    BindBuilder& FromNewComponentOnNewGameObject();
    BindBuilder& FromComponentInNewTemplate(std::string_view templateKey);
    BindBuilder& WithGameObjectName(std::string_view name) {
        _binding.objectName = std::string(name);
        return *this;
    }
    BindBuilder& UnderTransformGroup(std::string_view name) {
        _binding.parentGroup = std::string(name);
        return *this;
    }

private:
    static auto Tag() { return detail::InjectTag<T>(); }
    // Hooks depend on both T and the contracts, so this must run after either changes; each From
    // method ends with it.
    void Refresh() { _binding.hooks = detail::HookCastersFor<T>(_binding.contracts); }

    template <class U>
    friend class BindBuilder;

    Container& _container;
    detail::Binding& _binding;
};

// Builder for Bind<C1, C2, ...>(): only To<T>() is allowed.
template <class... Contracts>
class ContractBuilder {
public:
    ContractBuilder(Container& container, detail::Binding& binding)
        : _container(container), _binding(binding) {}

    template <class T>
    BindBuilder<T> To() {
        (detail::AddContract<T, Contracts>(_binding), ...);
        // The contracts are already in place, so FromNew sees them when it sets the hooks. Until
        // To is called the binding has no contracts: lookups miss it and Start passes over it.
        BindBuilder<T> builder(_container, _binding);
        builder.FromNew();
        return builder;
    }

private:
    Container& _container;
    detail::Binding& _binding;
};

template <class T>
BindBuilder<T> Container::Bind() {
    detail::Binding& binding = AddBinding();
    detail::AddContract<T, T>(binding);
    BindBuilder<T> builder(*this, binding);
    builder.FromNew();
    return builder;
}

template <class C1, class C2, class... Cs>
ContractBuilder<C1, C2, Cs...> Container::Bind() {
    return ContractBuilder<C1, C2, Cs...>(*this, AddBinding());
}

template <class T>
BindBuilder<T> Container::BindInterfacesTo() {
    // T itself is no contract here, so Resolve<T>() does not find this binding.
    detail::Binding& binding = AddBinding();
    detail::AddInterfaces<T>(binding);
    BindBuilder<T> builder(*this, binding);
    builder.FromNew();
    return builder;
}

template <class T>
BindBuilder<T> Container::BindInterfacesAndSelfTo() {
    detail::Binding& binding = AddBinding();
    detail::AddInterfaces<T>(binding);
    detail::AddContract<T, T>(binding);
    BindBuilder<T> builder(*this, binding);
    builder.FromNew();
    return builder;
}

template <class T>
BindBuilder<T> Container::BindInstance(T& instance) {
    // Bind first sets the recipe that builds a new T; FromInstance then replaces it, so none is
    // built.
    BindBuilder<T> builder = Bind<T>();
    builder.FromInstance(instance);
    return builder;
}

template <class T>
T& Container::Resolve(std::string_view id) {
    // ResolveRaw has already adjusted the pointer to T through the contract's caster, so this cast
    // is exact. A required resolve throws rather than return null.
    return *static_cast<T*>(ResolveRaw(std::type_index(typeid(T)), id, Need::Required));
}

template <class T>
T* Container::TryResolve(std::string_view id) {
    return static_cast<T*>(ResolveRaw(std::type_index(typeid(T)), id, Need::Optional));
}

template <class T>
std::shared_ptr<T> Container::ResolveOwned(std::string_view id) {
    detail::Created created = ResolveOwnedRaw(std::type_index(typeid(T)), id);
    // Shares ownership with owner but points at the object. The two can differ: owner may be a
    // bundle that also holds the transients the object asked for.
    return std::shared_ptr<T>(std::move(created.owner), static_cast<T*>(created.object));
}

template <class T>
std::vector<T*> Container::ResolveAll(std::string_view id) {
    std::vector<void*> raw;
    ResolveAllRaw(std::type_index(typeid(T)), id, raw);
    std::vector<T*> result;
    result.reserve(raw.size());
    for (void* object : raw) {
        result.push_back(static_cast<T*>(object));
    }
    return result;
}

// Inside Container the bare name Inject means the member function, hence the full path to the type
// list.
template <class T, class... Deps>
T* Container::NewObject(const detail::Arguments* arguments, ::platform::di::Inject<Deps...>*) {
    // Braced init keeps the dependency order left to right.
    if constexpr (sizeof...(Deps) == 0) {
        return new T();
    } else {
        return new T{detail::DependencyOf<Deps>::Get(*this, arguments)...};
    }
}

template <class T>
std::unique_ptr<T> Container::Instantiate() {
    // The caller owns the object, which gets no hooks. Hookless transients it asked for are handed
    // to the container when the scope ends, and with this empty life they are not tied to the
    // object's own end.
    BuildScope scope(*this, {});
    return std::unique_ptr<T>(NewObject<T>(nullptr, detail::InjectTag<T>()));
}

template <class T>
void Container::Inject(T& obj) {
    if constexpr (detail::HasConstruct<T>) {
        // Transients that Construct asks for are kept under the object's life: a destroyed
        // component lets them go at a later sweep. A type without Construct is left as it is.
        BuildScope scope(*this, detail::LifeOf(&obj));
        detail::CallConstructOn(*this, obj, &T::Construct);
    }
}

}  // namespace platform::di
