// The scene side of a container: where objects made by component and
// template bindings go, and how template instances get injected.
//
// The project context's container puts them in the persistent scene; each
// scene context's child container in its own scene. Pointers must outlive the
// containers that use the context. Main thread only.
#pragma once

#include <string_view>

#include "platform/assets/Assets.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/scene/Scene.h"

namespace platform::di {

struct ObjectContext {
    Scene* scene = nullptr;
    Assets* assets = nullptr;
    const ComponentInjectors* injectors = nullptr;

    // The root object with this name in the scene, made when missing.
    GameObject& Group(std::string_view name) const;
};

// The container's object context; a ResolveError when it has none.
ObjectContext& RequireObjectContext(Container& container, std::string_view forWhat);

// Instantiates a template asset through the container: every component
// registered in the injectors gets Construct before Awake. Null (logged)
// for an unknown key. Under parent, or at the context scene's root.
GameObject* InstantiateTemplate(Container& container, std::string_view key, GameObject* parent = nullptr);

// Adds a T to object and injects it; Construct comes after Awake and OnEnable
// when the object is already live.
template <class T>
T& AddInjectedComponent(Container& container, GameObject& object) {
    T& component = object.AddComponent<T>();
    container.Inject(component);
    return component;
}

}  // namespace platform::di
