#include "platform/di/Container.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "platform/core/Log.h"
#include "platform/loop/FrameLoop.h"

namespace platform::di {
namespace {

// Bindings being built right now, outermost first; for cycle messages.
std::vector<const detail::Binding*> resolvingStack;

std::string BindingName(const detail::Binding& binding) { return TypeName(binding.concrete); }

std::string Chain(const detail::Binding* closing) {
    std::string text;
    for (const auto* binding : resolvingStack) {
        text += BindingName(*binding) + " -> ";
    }
    text += closing ? BindingName(*closing) : std::string();
    return text;
}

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

}  // namespace

std::string TypeName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return name;
}

Container::Container(FrameLoop* loop) : _loop(loop) {}

Container::~Container() { Dispose(); }

std::unique_ptr<Container> Container::CreateSubContainer() {
    auto child = std::make_unique<Container>(_loop);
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

void* Container::ResolveRaw(std::type_index contract, std::string_view id, bool required, const char*) {
    if (contract == std::type_index(typeid(Container)) && id.empty()) {
        return this;
    }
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
    if (match != nullptr) {
        return ResolveBinding(*match, contract);
    }
    if (_parent != nullptr) {
        return _parent->ResolveRaw(contract, id, required, nullptr);
    }
    if (!required) {
        return nullptr;
    }
    std::string text = "Container->Resolve: no binding of " + TypeName(contract);
    if (!id.empty()) {
        text += " with id '" + std::string(id) + "'";
    }
    if (!resolvingStack.empty()) {
        text += " (needed by " + Chain(nullptr) + ")";
        // Chain ends with " -> "; trim it.
        text.erase(text.size() - 5, 4);
    }
    throw ResolveError(text);
}

void Container::ResolveAllRaw(std::type_index contract, std::string_view id, std::vector<void*>& out) {
    if (_parent != nullptr) {
        _parent->ResolveAllRaw(contract, id, out);
    }
    for (const auto& binding : _bindings) {
        if (binding->id != id) {
            continue;
        }
        for (const auto& entry : binding->contracts) {
            if (entry.first == contract) {
                out.push_back(ResolveBinding(*binding, contract));
            }
        }
    }
}

void* Container::ResolveBinding(detail::Binding& binding, std::type_index contract) {
    detail::Caster caster = nullptr;
    for (const auto& entry : binding.contracts) {
        if (entry.first == contract) {
            caster = entry.second;
        }
    }
    detail::Created created;
    if (binding.scope == Scope::Transient) {
        created = CreateInstance(binding);
    } else if (binding.cached.object != nullptr) {
        created = binding.cached;
    } else {
        auto shared = _singlesByConcrete.find(binding.concrete);
        if (binding.scope == Scope::Single && binding.sharedByConcrete && shared != _singlesByConcrete.end()) {
            created = shared->second;
        } else {
            created = CreateInstance(binding);
            if (binding.scope == Scope::Single && binding.sharedByConcrete) {
                _singlesByConcrete[binding.concrete] = created;
            }
        }
        binding.cached = created;
    }
    return caster(created.object);
}

detail::Created Container::CreateInstance(detail::Binding& binding) {
    if (_disposed) {
        throw ResolveError("Container->Resolve: container already disposed, cannot build " + BindingName(binding));
    }
    if (binding.resolving) {
        throw ResolveError("Container->Resolve: circular dependency " + Chain(&binding));
    }
    if (!binding.create) {
        throw ResolveError("Container->Resolve: no concrete type to build for " +
                           TypeName(binding.contracts.front().first) + " (bind it To<...>)");
    }
    binding.resolving = true;
    resolvingStack.push_back(&binding);
    detail::Created created;
    try {
        created = binding.create(*this, binding);
    } catch (...) {
        binding.resolving = false;
        resolvingStack.pop_back();
        throw;
    }
    binding.resolving = false;
    resolvingStack.pop_back();
    Register(binding, created);
    return created;
}

int Container::OrderOf(const detail::Binding& binding) const {
    for (const Container* c = this; c != nullptr; c = c->_parent) {
        auto found = c->_executionOrder.find(binding.concrete);
        if (found != c->_executionOrder.end()) {
            return found->second;
        }
    }
    return 0;
}

void Container::InsertSorted(std::vector<Hooked>& list, Hooked hooked) {
    auto at = std::upper_bound(list.begin(), list.end(), hooked, [](const Hooked& a, const Hooked& b) {
        if (a.order != b.order) {
            return a.order < b.order;
        }
        if (a.bindingIndex != b.bindingIndex) {
            return a.bindingIndex < b.bindingIndex;
        }
        return a.sequence < b.sequence;
    });
    list.insert(at, hooked);
}

void Container::Register(detail::Binding& binding, const detail::Created& created) {
    // One object reached through two bindings takes its hooks once.
    for (const auto& record : _records) {
        if (record.created.object == created.object) {
            return;
        }
    }
    Record record{created, &binding, _nextSequence++};
    _records.push_back(record);
    if (!_started) {
        return;
    }
    // Made after start (a lazy binding): it joins the hooks at once.
    const auto& hooks = binding.hooks;
    int order = OrderOf(binding);
    if (hooks.initializable) {
        Guarded("Initialize", [&] { hooks.initializable(created.object)->Initialize(); });
    }
    if (hooks.tickable) {
        InsertSorted(_tickables, {order, binding.index, record.sequence, hooks.tickable(created.object)});
    }
    if (hooks.fixedTickable) {
        InsertSorted(_fixedTickables, {order, binding.index, record.sequence, hooks.fixedTickable(created.object)});
    }
    if (hooks.lateTickable) {
        InsertSorted(_lateTickables, {order, binding.index, record.sequence, hooks.lateTickable(created.object)});
    }
}

void Container::Start() {
    if (_started || _starting) {
        return;
    }
    _starting = true;
    // Index loop: an eager service may bind more while it is built.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        detail::Binding& binding = *_bindings[i];
        if ((binding.nonLazy || binding.hooks.Any()) && !binding.contracts.empty()) {
            if (binding.cached.object == nullptr || binding.scope == Scope::Transient) {
                ResolveBinding(binding, binding.contracts.front().first);
            }
        }
    }
    std::vector<Hooked> initializables;
    for (const auto& record : _records) {
        const auto& hooks = record.binding->hooks;
        int order = OrderOf(*record.binding);
        Hooked base{order, record.binding->index, record.sequence, nullptr};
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
    _started = true;
    _starting = false;
    for (const auto& hooked : initializables) {
        Guarded("Initialize", [&] { static_cast<IInitializable*>(hooked.hook)->Initialize(); });
    }
    AttachToLoop();
}

void Container::AttachToLoop() {
    if (_loop == nullptr) {
        return;
    }
    auto runAll = [](std::vector<Hooked>& list, auto call) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            void* hook = list[i].hook;
            Guarded("Tick", [&] { call(hook); });
        }
    };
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
    std::vector<const Record*> disposables;
    for (const auto& record : _records) {
        if (record.binding->hooks.disposable) {
            disposables.push_back(&record);
        }
    }
    std::stable_sort(disposables.begin(), disposables.end(), [this](const Record* a, const Record* b) {
        int orderA = OrderOf(*a->binding);
        int orderB = OrderOf(*b->binding);
        if (orderA != orderB) {
            return orderA < orderB;
        }
        return a->sequence > b->sequence;
    });
    for (const Record* record : disposables) {
        Guarded("Dispose", [&] { record->binding->hooks.disposable(record->created.object)->Dispose(); });
    }
    for (auto& binding : _bindings) {
        binding->cached = {};
    }
    _singlesByConcrete.clear();
    // Newest first, so a service outlives those built on top of it.
    while (!_records.empty()) {
        auto owner = std::move(_records.back().created.owner);
        _records.pop_back();
        owner.reset();
    }
}

}  // namespace platform::di
