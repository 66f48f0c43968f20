/*
 * Finds bindings, builds their objects, and runs and ends their lives. A resolve looks here and
 * then in the parents, takes a remembered object or builds one, and either records it with its
 * hooks or hands it to whoever asked. Start builds the eager bindings, initializes them and joins
 * the frame loop; Dispose undoes this, dependents before what they rely on. The stack of running
 * builds is one unlocked variable for all containers, so they must share a thread.
 */
#include "platform/di/Container.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "platform/core/Log.h"
#include "platform/loop/FrameLoop.h"

namespace platform::di {
namespace {

// Objects being built right now, outermost first: for cycle messages, and to
// hand each hookless transient to the object that asked for it. A null
// binding is an Instantiate or Inject call.
struct Building {
    const detail::Binding* binding;
    std::vector<std::shared_ptr<void>> held;
};
// Shared by all containers, so a build that crosses from child to parent stays on one chain.
std::vector<Building> buildingStack;

// An object with the hookless transients it asked for; it goes first.
struct Bundle {
    std::vector<std::shared_ptr<void>> held;
    std::shared_ptr<void> self;
    ~Bundle() {
        self.reset();
        // Newest first, an order the vector's own destructor does not promise.
        while (!held.empty()) {
            held.pop_back();
        }
    }
};

std::string BindingName(const detail::Binding& binding) {
    return TypeName(binding.concrete);
}

// "A -> B -> " for the bindings being built, then closing.
std::string Chain(const detail::Binding* closing) {
    std::string text;
    for (const auto& building : buildingStack) {
        if (building.binding != nullptr) {
            text += BindingName(*building.binding) + " -> ";
        }
    }
    // While A builds B and B asks for A again, this gives "A -> B -> A". With a null closing the
    // text keeps its last arrow, which ResolveRaw cuts off.
    text += closing ? BindingName(*closing) : std::string();
    return text;
}

// Entries with a null binding do not count. ResolveRaw relies on this: it trims an arrow from the
// chain, and without a named binding there would be none.
bool IsBuildingABinding() {
    for (const auto& building : buildingStack) {
        if (building.binding != nullptr) {
            return true;
        }
    }
    return false;
}

// For hooks: one that throws is logged and the rest still run. Building is not wrapped in this, so
// constructor errors reach the caller of Resolve.
template <class F>
void Guarded(const char* where, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(Log::Format("Container", where, error.what()));
    } catch (...) {
        Log::Exception(Log::Format("Container", where, "unknown exception"));
    }
}

// Null for an optional resolve of a destroyed object, otherwise a ResolveError.
void* Destroyed(const detail::Binding& binding, std::type_index contract, bool optional) {
    if (optional) {
        return nullptr;
    }
    throw ResolveError("Container->Resolve: " + TypeName(contract) + " (" + BindingName(binding) +
                       ") was destroyed by its scene; its binding hands it out no more");
}

}  // namespace

std::string TypeName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // If demangling fails, the raw type name is used. The text is copied before the buffer, which
    // comes from malloc, is freed.
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return name;
}

Container::Container(FrameLoop* loop) : _loop(loop) {}

Container::~Container() {
    Dispose();
}

std::unique_ptr<Container> Container::CreateSubContainer() {
    auto child = std::make_unique<Container>(_loop);
    // A plain pointer: the parent does not own or dispose the child, and must outlive it.
    child->_parent = this;
    return child;
}

ObjectContext* Container::GetObjectContext() const {
    for (const Container* c = this; c != nullptr; c = c->_parent) {
        if (c->_objectContext != nullptr) {
            return c->_objectContext;
        }
    }
    return nullptr;
}

detail::Binding& Container::AddBinding() {
    _bindings.push_back(std::make_unique<detail::Binding>());
    // The index is the order of binding, which later breaks ties between hooks of equal execution
    // order.
    _bindings.back()->index = static_cast<int>(_bindings.size()) - 1;
    return *_bindings.back();
}

bool Container::HasBinding(std::type_index contract, std::string_view id) const {
    for (const auto& binding : _bindings) {
        if (binding->id != id) {
            continue;
        }
        for (const auto& entry : binding->contracts) {
            if (entry.first == contract) {
                return true;
            }
        }
    }
    return _parent != nullptr && _parent->HasBinding(contract, id);
}

// Searches this container only and reads to the end, so a second match is an error instead of the
// first one silently winning.
detail::Binding* Container::FindSingle(std::type_index contract, std::string_view id) const {
    detail::Binding* match = nullptr;
    for (const auto& binding : _bindings) {
        if (binding->id != id) {
            continue;
        }
        for (const auto& entry : binding->contracts) {
            if (entry.first == contract) {
                if (match != nullptr) {
                    throw ResolveError("Container->Resolve: more than one binding of " + TypeName(contract) +
                                       " (use ResolveAll or an id)");
                }
                match = binding.get();
            }
        }
    }
    return match;
}

void* Container::ResolveRaw(std::type_index contract, std::string_view id, Need need) {
    // A request for the container itself gets the one asked. A service bound in a parent is built
    // there and so receives the parent.
    if (contract == std::type_index(typeid(Container)) && id.empty()) {
        return this;
    }
    // The nearest container wins. One binding in the child hides two in the parent, and that is
    // not an ambiguity.
    if (detail::Binding* match = FindSingle(contract, id)) {
        return ResolveBinding(*match, contract, need);
    }
    if (_parent != nullptr) {
        return _parent->ResolveRaw(contract, id, need);
    }
    if (need == Need::Optional) {
        return nullptr;
    }
    std::string text = "Container->Resolve: no binding of " + TypeName(contract);
    if (!id.empty()) {
        text += " with id '" + std::string(id) + "'";
    }
    if (IsBuildingABinding()) {
        // "(needed by A -> B -> )" ends in a four-character arrow and a bracket. Erasing four
        // characters from five before the end leaves "(needed by A -> B)".
        text += " (needed by " + Chain(nullptr) + ")";
        // Chain ends with " -> "; trim it.
        text.erase(text.size() - 5, 4);
    }
    throw ResolveError(text);
}

detail::Created Container::ResolveOwnedRaw(std::type_index contract, std::string_view id) {
    for (Container* holder = this; holder != nullptr; holder = holder->_parent) {
        detail::Binding* binding = holder->FindSingle(contract, id);
        if (binding == nullptr) {
            continue;
        }
        // Singles, cached objects and hooked transients are also held by the container for reuse
        // or for their hooks, so ownership cannot pass to the caller.
        if (binding->scope != Scope::Transient || binding->hooks.Any()) {
            throw ResolveError("Container->ResolveOwned: " + TypeName(contract) +
                               " is not a transient without hooks, so the container keeps it");
        }
        std::shared_ptr<void> owner;
        // Resolved on the holder, not on this, so the object's dependencies come from where it was
        // bound.
        void* object = holder->ResolveBinding(*binding, contract, Need::Owned, &owner);
        return detail::Created{object, std::move(owner), {}};
    }
    throw ResolveError("Container->ResolveOwned: no binding of " + TypeName(contract));
}

void Container::ResolveAllRaw(std::type_index contract, std::string_view id, std::vector<void*>& out) {
    // Parents first, then this container in binding order. Nothing is hidden here, unlike in a
    // single resolve.
    if (_parent != nullptr) {
        _parent->ResolveAllRaw(contract, id, out);
    }
    for (const auto& binding : _bindings) {
        if (binding->id != id) {
            continue;
        }
        for (const auto& entry : binding->contracts) {
            if (entry.first == contract) {
                // Optional, so an object destroyed by its scene is skipped instead of failing the
                // whole list.
                if (void* object = ResolveBinding(*binding, contract, Need::Optional); object != nullptr) {
                    out.push_back(object);
                }
            }
        }
    }
}

void* Container::ResolveBinding(detail::Binding& binding, std::type_index contract, Need need,
                                std::shared_ptr<void>* handOut) {
    // The contract must be one of this binding's own; callers take it from a match or from the
    // list itself. Each contract has its own caster, as the pointer may differ per base.
    detail::Caster caster = nullptr;
    for (const auto& entry : binding.contracts) {
        if (entry.first == contract) {
            caster = entry.second;
        }
    }
    if (binding.scope != Scope::Transient && binding.cached.object != nullptr) {
        // The common case, without copying the handles.
        if (!binding.cached.life.Alive()) {
            return Destroyed(binding, contract, need == Need::Optional);
        }
        return caster(binding.cached.object);
    }
    detail::Created created;
    if (binding.scope == Scope::Transient) {
        created = CreateInstance(binding);
        // The container keeps a transient if Start made it or if it has hooks, since hooks need a
        // live object. Others go to whoever asked.
        if (need == Need::Kept || binding.hooks.Any()) {
            Register(binding, created);
        } else {
            HandOver(binding, created, need, handOut);
        }
    } else {
        auto shared = _singlesByConcrete.find(binding.concrete);
        // Bind<IFoo>().To<Foo>() and Bind<Foo>(), both single, meet here: the first resolve builds
        // Foo and the second takes the same one from the map.
        if (binding.scope == Scope::Single && binding.sharedByConcrete &&
            shared != _singlesByConcrete.end()) {
            created = shared->second;
        } else {
            created = CreateInstance(binding);
            // Runs after the build has returned, so the dependencies made on the way are already
            // recorded with lower sequence numbers. Dispose relies on that order.
            Register(binding, created);
            if (binding.scope == Scope::Single && binding.sharedByConcrete) {
                _singlesByConcrete[binding.concrete] = created;
            }
        }
        // The copy shares the owner with the record, so the next resolve ends at the check above.
        binding.cached = created;
    }
    // The life is checked even now: a shared object may have died since another binding built it.
    if (!created.life.Alive()) {
        return Destroyed(binding, contract, need == Need::Optional);
    }
    return caster(created.object);
}

void Container::HandOver(detail::Binding& binding, detail::Created& created, Need need,
                         std::shared_ptr<void>* handOut) {
    if (need == Need::Owned && handOut != nullptr) {
        // No owner means the object came from FromInstance or FromMethod, so there is no ownership
        // to give.
        if (!created.owner) {
            throw ResolveError("Container->ResolveOwned: " + BindingName(binding) +
                               " belongs to someone else, not to the caller");
        }
        *handOut = std::move(created.owner);
    } else if (!buildingStack.empty()) {
        if (created.owner) {
            // The build on top of the stack asked for this. A binding's build bundles it with its
            // object; an Instantiate or Inject scope gives it to the container.
            buildingStack.back().held.push_back(std::move(created.owner));
        }
    } else if (created.life.watched) {
        // A scene object: the scene owns it; what it asked for stays while it lives.
        if (created.owner) {
            Keep({std::move(created.owner)}, created.life);
        }
    } else if (created.owner) {
        // Returning would leave the caller a pointer to an object that dies with this local
        // handle.
        throw ResolveError("Container->Resolve: " + BindingName(binding) +
                           " is transient without hooks and nothing would own it; take it with ResolveOwned "
                           "or as a dependency");
    }
}

detail::Created Container::CreateInstance(detail::Binding& binding) {
    // Also stops hooks from building new services while Dispose is running.
    if (_disposed) {
        throw ResolveError("Container->Resolve: container already disposed, cannot build " +
                           BindingName(binding));
    }
    // Set while this binding's recipe runs. If A needs B and B needs A, the second request for A
    // lands here instead of recursing without end.
    if (binding.resolving) {
        throw ResolveError("Container->Resolve: circular dependency " + Chain(&binding));
    }
    if (!binding.create) {
        throw ResolveError("Container->Resolve: no concrete type to build for " +
                           TypeName(binding.contracts.front().first) + " (bind it To<...>)");
    }
    binding.resolving = true;
    buildingStack.push_back({&binding, {}});
    detail::Created created;
    try {
        created = binding.create(*this, binding);
    } catch (...) {
        // The flag and the stack entry must go on failure too, or the next resolve would report a
        // cycle that is not there. Popping also frees the transients the failed build had asked
        // for.
        binding.resolving = false;
        buildingStack.pop_back();
        throw;
    }
    binding.resolving = false;
    std::vector<std::shared_ptr<void>> held = std::move(buildingStack.back().held);
    buildingStack.pop_back();
    if (!held.empty()) {
        auto bundle = std::make_shared<Bundle>();
        bundle->held = std::move(held);
        // The bundle takes the owner's place, so one handle now frees the object and then its
        // transients. The object pointer is unchanged. With no owner, the bundle still carries the
        // transients.
        bundle->self = std::move(created.owner);
        created.owner = std::move(bundle);
    }
    return created;
}

Container::BuildScope::BuildScope(Container& container, detail::Life life)
    : _container(container),
      _life(std::move(life)),
      _depth(buildingStack.size()),
      _exceptions(std::uncaught_exceptions()) {
    buildingStack.push_back({nullptr, {}});
}

Container::BuildScope::~BuildScope() {
    // Taken out before the stack is cut back to its depth at entry, as cutting destroys the entry.
    std::vector<std::shared_ptr<void>> held = std::move(buildingStack[_depth].held);
    buildingStack.resize(_depth);
    // A failed build hands nothing over: what it asked for goes with it.
    if (std::uncaught_exceptions() == _exceptions) {
        _container.Keep(std::move(held), std::move(_life));
    }
}

void Container::Keep(std::vector<std::shared_ptr<void>> held, detail::Life life) {
    for (auto& owner : held) {
        _holdings.push_back({life, std::move(owner)});
    }
    // Holdings and records share one threshold; Sweep raises it to suit the larger of the two.
    if (_holdings.size() >= _sweepAt) {
        Sweep();
    }
}

int Container::OrderOf(const detail::Binding& binding) const {
    // A child's own entry beats the parent's. Types without an entry run at 0, and lower numbers
    // go first.
    for (const Container* c = this; c != nullptr; c = c->_parent) {
        auto found = c->_executionOrder.find(binding.concrete);
        if (found != c->_executionOrder.end()) {
            return found->second;
        }
    }
    return 0;
}

void Container::InsertSorted(std::vector<Hooked>& list, Hooked hooked) {
    // Sorts by order, then binding index, then creation. Order -5 at index 9 comes before order 0
    // at index 3. Only a list that is already sorted may be passed in.
    auto at = std::upper_bound(list.begin(), list.end(), hooked, [](const Hooked& a, const Hooked& b) {
        if (a.order != b.order) {
            return a.order < b.order;
        }
        if (a.bindingIndex != b.bindingIndex) {
            return a.bindingIndex < b.bindingIndex;
        }
        return a.sequence < b.sequence;
    });
    list.insert(at, std::move(hooked));
}

void Container::Register(detail::Binding& binding, const detail::Created& created) {
    auto known = _recordOf.find(created.object);
    // The address alone is not enough: after an object is destroyed, a new one may get the same
    // address and needs its own record.
    if (known != _recordOf.end() && _records[known->second].created.life.Alive()) {
        // One object reached through two bindings takes its hooks once.
        return;
    }
    // Otherwise new, or a new object where a destroyed one was.
    Record record{created, &binding, _nextSequence++};
    // The size before the push is the new record's index. A sweep may then renumber the records,
    // so the code below uses the local copy.
    _recordOf[created.object] = _records.size();
    _records.push_back(record);
    if (_records.size() >= _sweepAt) {
        Sweep();
    }
    // Before the start the record is enough; Start collects the hooks from all records together.
    if (!_started) {
        return;
    }
    // Made after start (a lazy binding): it joins the hooks at once.
    const auto& hooks = binding.hooks;
    int order = OrderOf(binding);
    if (hooks.initializable) {
        Guarded("Initialize", [&] {
            if (created.life.Alive()) {
                hooks.initializable(created.object)->Initialize();
            }
        });
    }
    Hooked base{order, binding.index, record.sequence, nullptr, created.life};
    if (hooks.tickable) {
        // Stored as void* made from ITickable*, so the loop callback must cast back to exactly
        // ITickable*. The same holds for the other two kinds.
        base.hook = hooks.tickable(created.object);
        InsertSorted(_tickables, base);
    }
    if (hooks.fixedTickable) {
        base.hook = hooks.fixedTickable(created.object);
        InsertSorted(_fixedTickables, base);
    }
    if (hooks.lateTickable) {
        base.hook = hooks.lateTickable(created.object);
        InsertSorted(_lateTickables, base);
    }
}

void Container::Sweep() {
    // Stable: records keep their creation order for Dispose.
    std::erase_if(_records, [](const Record& record) { return !record.created.life.Alive(); });
    std::erase_if(_holdings, [](const Holding& holding) { return !holding.life.Alive(); });
    // Erasing shifts the indices, so the map is rebuilt whole.
    _recordOf.clear();
    for (std::size_t i = 0; i < _records.size(); ++i) {
        _recordOf[_records[i].created.object] = i;
    }
    // Doubling keeps sweeps rare: with 100 live records and 30 holdings the next comes at 200, and
    // small containers wait until 64.
    _sweepAt = std::max<std::size_t>(64, 2 * std::max(_records.size(), _holdings.size()));
}

void Container::Start() {
    // The second flag covers a service that calls Start while it is being built.
    if (_started || _starting) {
        return;
    }
    _starting = true;
    // Index loop: an eager service may bind more while it is built.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        detail::Binding& binding = *_bindings[i];
        // A binding with hooks is built even if it is lazy, since an object that does not exist
        // cannot be ticked.
        if ((binding.nonLazy || binding.hooks.Any()) && !binding.contracts.empty()) {
            // A service already built as someone's dependency is not built again. A transient gets
            // an instance of its own here, which the container keeps.
            if (binding.cached.object == nullptr || binding.scope == Scope::Transient) {
                ResolveBinding(binding, binding.contracts.front().first, Need::Kept);
            }
        }
    }
    // Everything is built before anything is initialized, so an Initialize finds the other eager
    // services in place. This list serves just once, hence a local.
    std::vector<Hooked> initializables;
    for (const auto& record : _records) {
        const auto& hooks = record.binding->hooks;
        int order = OrderOf(*record.binding);
        Hooked base{order, record.binding->index, record.sequence, nullptr, record.created.life};
        if (!base.life.Alive()) {
            continue;
        }
        if (hooks.initializable) {
            base.hook = hooks.initializable(record.created.object);
            InsertSorted(initializables, base);
        }
        if (hooks.tickable) {
            base.hook = hooks.tickable(record.created.object);
            InsertSorted(_tickables, base);
        }
        if (hooks.fixedTickable) {
            base.hook = hooks.fixedTickable(record.created.object);
            InsertSorted(_fixedTickables, base);
        }
        if (hooks.lateTickable) {
            base.hook = hooks.lateTickable(record.created.object);
            InsertSorted(_lateTickables, base);
        }
    }
    // Set before the Initialize calls: a service first resolved inside one must have its hooks
    // joined by Register, as the pass over the records is over.
    _started = true;
    _starting = false;
    for (const auto& hooked : initializables) {
        // An earlier Initialize may have destroyed this object.
        if (hooked.life.Alive()) {
            Guarded("Initialize", [&] { static_cast<IInitializable*>(hooked.hook)->Initialize(); });
        }
    }
    // Comes after the Initialize calls, so these callbacks do not tick a service still waiting for
    // its turn.
    AttachToLoop();
}

void Container::AttachToLoop() {
    // Without a loop, services are still built, initialized and disposed, but this container does
    // not tick them.
    if (_loop == nullptr) {
        return;
    }
    // Entries of destroyed objects are skipped, then dropped once the run is over.
    auto runAll = [](std::vector<Hooked>& list, auto call) {
        bool dead = false;
        // By index, since a hook may resolve a lazy service and Register then inserts into this
        // very list, which would break iterators. The hook pointer is copied before the call for
        // the same reason.
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i].life.Alive()) {
                dead = true;
                continue;
            }
            void* hook = list[i].hook;
            Guarded("Tick", [&] { call(hook); });
        }
        if (dead) {
            std::erase_if(list, [](const Hooked& hooked) { return !hooked.life.Alive(); });
        }
    };
    // The callbacks capture this, so Dispose must take them off the loop before the container
    // goes.
    _loopCallbacks.push_back(_loop->Add(FramePhase::Update, [this, runAll] {
        runAll(_tickables, [](void* hook) { static_cast<ITickable*>(hook)->Tick(); });
    }));
    _loopCallbacks.push_back(_loop->Add(FramePhase::FixedUpdate, [this, runAll] {
        runAll(_fixedTickables, [](void* hook) { static_cast<IFixedTickable*>(hook)->FixedTick(); });
    }));
    _loopCallbacks.push_back(_loop->Add(FramePhase::Late, [this, runAll] {
        runAll(_lateTickables, [](void* hook) { static_cast<ILateTickable*>(hook)->LateTick(); });
    }));
}

void Container::Dispose() {
    if (_disposed) {
        return;
    }
    // Set first, so a nested call returns at once. Hooks below can still resolve remembered
    // services, as the caches are emptied after them, but cannot build new ones.
    _disposed = true;
    if (_loop != nullptr) {
        for (auto id : _loopCallbacks) {
            _loop->Remove(id);
        }
    }
    _loopCallbacks.clear();
    _tickables.clear();
    _fixedTickables.clear();
    _lateTickables.clear();
    std::vector<Hooked> disposables;
    for (const auto& record : _records) {
        if (record.binding->hooks.disposable && record.created.life.Alive()) {
            disposables.push_back({OrderOf(*record.binding), record.binding->index, record.sequence,
                                   record.binding->hooks.disposable(record.created.object),
                                   record.created.life});
        }
    }
    // Lower order still goes first, but within one order the newest leads: sequence 7 is disposed
    // before sequence 3, so a service can use its dependencies in its own Dispose.
    std::sort(disposables.begin(), disposables.end(), [](const Hooked& a, const Hooked& b) {
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return a.sequence > b.sequence;
    });
    for (const Hooked& hooked : disposables) {
        // An earlier Dispose may have destroyed this object.
        if (hooked.life.Alive()) {
            Guarded("Dispose", [&] { static_cast<IDisposable*>(hooked.hook)->Dispose(); });
        }
    }
    // The caches and the map share ownership with the records. They must let go first, or the loop
    // at the end would not decide when each object dies.
    for (auto& binding : _bindings) {
        binding->cached = {};
    }
    _singlesByConcrete.clear();
    _recordOf.clear();
    while (!_holdings.empty()) {
        _holdings.pop_back();
    }
    // Newest first, so a service outlives those built on top of it.
    while (!_records.empty()) {
        // The owner is moved out and the record dropped before the object is destroyed, so a
        // destructor that reaches back here finds the list in order.
        auto owner = std::move(_records.back().created.owner);
        _records.pop_back();
        owner.reset();
    }
}

}  // namespace platform::di
