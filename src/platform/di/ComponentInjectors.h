// Which component types take Construct injection, looked up by a
// component's dynamic type. Templates build components by type name, so the
// container cannot see their static type; registering a component here
// (usually through Register, which also adds it to the template registry)
// lets every template instance and scene object get its Construct call.
// Types without an entry are left alone. Fill it in set-up code; main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>

#include "platform/di/Container.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform::di {

class ComponentInjectors {
public:
    template <class T>
    void Add() {
        _injectors[std::type_index(typeid(T))] = [](Component& component, Container& container) {
            container.Inject(static_cast<T&>(component));
        };
    }

    // Adds T to the template registry under name and makes it injectable.
    template <class T>
    auto Register(ComponentRegistry& registry, std::string name) {
        Add<T>();
        return registry.Register<T>(std::move(name));
    }

    // Calls Construct on the component when its type was added; otherwise nothing.
    void Inject(Component& component, Container& container) const;
    // Injects every component of the object and its descendants, in tree order.
    void InjectTree(GameObject& root, Container& container) const;
    // Injects every object of the scene, root by root.
    void InjectTree(Container& container, Scene& scene) const;

private:
    std::map<std::type_index, std::function<void(Component&, Container&)>> _injectors;
};

}  // namespace platform::di
