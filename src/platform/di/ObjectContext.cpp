/*
 * Finds or makes the root objects that bindings are placed under, and passes components to the
 * injection function registered for their type. Template instances are injected through a callback
 * given to the asset loader, while objects already in a scene are reached by walking their trees.
 */
#include "platform/di/ObjectContext.h"

#include "platform/core/Log.h"
#include "platform/di/SceneBindings.h"

namespace platform::di {

namespace detail {
std::string ShortTypeName(std::type_index type) {
    std::string name = TypeName(type);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
}  // namespace detail

// Looks at root objects only, so a child of the same name is not found and a new root is made. A
// root marked destroyed is skipped, which keeps new objects from being put under one that is going
// away.
GameObject& ObjectContext::Group(std::string_view name) const {
    for (GameObject* root : scene->GetRootGameObjects()) {
        if (root->Name() == name && !root->IsDestroyed()) {
            return *root;
        }
    }
    return scene->CreateObject(std::string(name));
}

ObjectContext& RequireObjectContext(Container& container, std::string_view forWhat) {
    ObjectContext* context = container.GetObjectContext();
    if (context == nullptr || context->scene == nullptr) {
        throw ResolveError("Container->Resolve: " + std::string(forWhat) +
                           " needs a scene, but the container has no object context");
    }
    return *context;
}

GameObject* InstantiateTemplate(Container& container, std::string_view key, GameObject* parent) {
    ObjectContext& context = RequireObjectContext(container, "template '" + std::string(key) + "'");
    if (context.assets == nullptr) {
        Log::Error("Container", "InstantiateTemplate", "no asset loader to read '" + std::string(key) + "'");
        return nullptr;
    }
    const ComponentInjectors* injectors = context.injectors;
    // The parent's own scene wins over the context's, so an instance lands in the same scene as
    // its parent.
    Scene& scene = parent != nullptr ? parent->GetScene() : *context.scene;
    return context.assets->Instantiate(key, scene, parent, [injectors, &container](Component& component) {
        if (injectors != nullptr) {
            injectors->Inject(component, container);
        }
    });
}

void ComponentInjectors::Inject(Component& component, Container& container) const {
    // The lookup uses the component's runtime type and needs an exact match: an entry for a base
    // class does not serve a derived one. An unregistered type is left as it is.
    auto found = _injectors.find(std::type_index(typeid(component)));
    if (found != _injectors.end()) {
        found->second(component, container);
    }
}

void ComponentInjectors::InjectTree(GameObject& root, Container& container) const {
    for (int i = 0; i < root.ComponentCount(); ++i) {
        if (Component* component = root.GetComponentAt(i)) {
            Inject(*component, container);
        }
    }
    // Children come after the object's own components, so injection runs from parent to child,
    // depth first.
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (GameObject* child = root.GetChild(i)) {
            InjectTree(*child, container);
        }
    }
}

void ComponentInjectors::InjectTree(Container& container, Scene& scene) const {
    for (GameObject* root : scene.GetRootGameObjects()) {
        InjectTree(*root, container);
    }
}

}  // namespace platform::di
