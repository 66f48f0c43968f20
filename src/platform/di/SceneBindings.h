// The binding forms that make scene objects: a new component on a new
// object, or a component found in a new template instance. Both objects
// belong to the container's context scene (not to the container) and are
// built inactive, injected, then activated, so Construct comes before Awake.
// The scene may destroy them whenever it likes; the binding then stops
// calling and handing out the component (see Container.h).
#pragma once

#include <string>

#include "platform/di/BindBuilder.h"
#include "platform/di/ObjectContext.h"

namespace platform::di {

namespace detail {
std::string ShortTypeName(std::type_index type);
}

template <class T>
BindBuilder<T>& BindBuilder<T>::FromNewComponentOnNewGameObject() {
    static_assert(std::is_base_of_v<Component, T>, "FromNewComponentOnNewGameObject needs a Component type");
    _binding.concrete = std::type_index(typeid(T));
    _binding.sharedByConcrete = false;
    _binding.create = [](Container& container, detail::Binding& binding) {
        ObjectContext& context = RequireObjectContext(container, TypeName<T>());
        GameObject* parent = binding.parentGroup.empty() ? nullptr : &context.Group(binding.parentGroup);
        std::string name = binding.objectName.empty() ? detail::ShortTypeName(std::type_index(typeid(T)))
                                                      : binding.objectName;
        GameObject& object = context.scene->CreateObject(std::move(name), parent, false);
        T& component = object.AddComponent<T>();
        container.Inject(component);
        object.SetActive(true);
        return detail::Created{&component, nullptr, detail::LifeOf(&component)};
    };
    Refresh();
    return *this;
}

template <class T>
BindBuilder<T>& BindBuilder<T>::FromComponentInNewTemplate(std::string_view templateKey) {
    _binding.concrete = std::type_index(typeid(T));
    _binding.sharedByConcrete = false;
    _binding.create = [key = std::string(templateKey)](Container& container, detail::Binding& binding) {
        ObjectContext& context = RequireObjectContext(container, TypeName<T>());
        GameObject* parent = binding.parentGroup.empty() ? nullptr : &context.Group(binding.parentGroup);
        GameObject* root = InstantiateTemplate(container, key, parent);
        if (root == nullptr) {
            throw ResolveError("Container->Resolve: template '" + key + "' for " + TypeName<T>() +
                               " could not be instantiated");
        }
        if (!binding.objectName.empty()) {
            root->SetName(binding.objectName);
        }
        T* component = root->GetComponentInChildren<T>(true);
        if (component == nullptr) {
            throw ResolveError("Container->Resolve: template '" + key + "' has no " + TypeName<T>());
        }
        return detail::Created{component, nullptr, detail::LifeOf(component)};
    };
    Refresh();
    return *this;
}

}  // namespace platform::di
