// Scene-tree helpers: finding children by name at any depth, and acting on all children at once.
//
// Lookups include inactive objects and compare names exactly. Returned pointers are valid
// until the object is destroyed (keep a platform::Ref across frames). Main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace app {

class TransformExtensions {
public:
    // The parent's own lookup first (a child name or a relative path "a/b"), then each child in
    // order searched the same way, depth first; null when nothing matches.
    [[nodiscard]] static platform::Transform* FindDeepChild(platform::Transform& parent,
                                                            std::string_view name);
    // Every transform named name within depth levels below root (1: its children), level by
    // level in child order; depth 0 or less gives none.
    [[nodiscard]] static std::vector<platform::Transform*> FindAll(platform::Transform& root,
                                                                   std::string_view name, int depth);
    // Destroys every child object at the end of this frame; until then they stay in place.
    static void DestroyAllChildren(platform::Transform& transform);
    // Sets every direct child active or inactive.
    static void SetActiveAllChildren(platform::Transform& transform, bool isActive);
    // Sets every object of the list active or inactive; gone ones are skipped.
    static void SetActiveAll(const std::vector<platform::Ref<platform::GameObject>>& objects, bool isActive);
    // Makes the transform a root of its scene, keeping its world placement.
    static void Unchild(platform::Transform& transform);
};

}  // namespace app
