// Templates: instantiates parsed templates into a scene.
//
// Instantiate builds the whole tree inactive, sets the registered fields,
// resolves node references, calls inject on every component it added (in tree
// order; transforms excluded), then sets the root's active flag, so Awake and
// OnEnable come after injection. Nested templates come from the resolver by
// key. An unknown component, field, nested key or a bad value is logged as
// "Templates->Instantiate: source: root/panel/button: text" and that part is
// skipped; instantiation never fails half-way. The registry and the resolver's
// templates must outlive the call only. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/scene/SceneFwd.h"

namespace platform {

class Templates {
public:
    using Injector = std::function<void(Component&)>;
    // Returns the template for a key, or null when there is none.
    using Resolver = std::function<std::shared_ptr<const Template>(std::string_view key)>;

    explicit Templates(const ComponentRegistry& registry, Resolver resolver = {});

    // The new root object, under parent (joining the parent's scene) or at the scene's root.
    GameObject* Instantiate(const Template& source, Scene& scene, GameObject* parent = nullptr,
                            const Injector& inject = {}) const;
    // Through the resolver; null (logged) for an unknown key.
    GameObject* Instantiate(std::string_view key, Scene& scene, GameObject* parent = nullptr,
                            const Injector& inject = {}) const;

private:
    const ComponentRegistry& _registry;
    Resolver _resolver;
};

}  // namespace platform
