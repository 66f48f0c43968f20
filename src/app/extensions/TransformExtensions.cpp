/*
 * Walks and changes the scene tree through the game objects behind the transforms. The two
 * searches differ in order: one goes depth first and stops at its first match, the other goes
 * level by level and collects matches down to a depth limit.
 */
#include "app/extensions/TransformExtensions.h"

#include "platform/scene/GameObject.h"

namespace app {

platform::Transform* TransformExtensions::FindDeepChild(platform::Transform& parent, std::string_view name) {
    platform::GameObject& object = parent.GetGameObject();
    // The object's own lookup runs before any descent, so a direct child called name wins over a
    // deeper match under an earlier sibling.
    if (platform::GameObject* found = object.Find(name)) {
        return &found->GetTransform();
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (platform::Transform* found = FindDeepChild(object.GetChild(i)->GetTransform(), name)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<platform::Transform*> TransformExtensions::FindAll(platform::Transform& root,
                                                               std::string_view name, int depth) {
    std::vector<platform::Transform*> found;
    std::vector<platform::GameObject*> level{&root.GetGameObject()};
    std::vector<platform::GameObject*> next;
    // Each pass handles one level: level holds the parents, next gathers their children. With
    // depth 2 the root's children are compared, then its grandchildren; root's own name is not
    // compared. An empty level ends the loop early, so a large depth costs nothing extra.
    for (int d = 0; d < depth && !level.empty(); ++d) {
        next.clear();
        for (platform::GameObject* object : level) {
            for (int i = 0; i < object->ChildCount(); ++i) {
                platform::GameObject* child = object->GetChild(i);
                if (child->Name() == name) {
                    found.push_back(&child->GetTransform());
                }
                // Added whether or not it matched, so matches nested under a match are found too.
                next.push_back(child);
            }
        }
        level.swap(next);
    }
    return found;
}

void TransformExtensions::DestroyAllChildren(platform::Transform& transform) {
    platform::GameObject& object = transform.GetGameObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        // Counting upwards works because destruction waits for the end of the frame; if children
        // left the list at once, every second one would be passed over.
        platform::Destroy(*object.GetChild(i));
    }
}

void TransformExtensions::SetActiveAll(const std::vector<platform::Ref<platform::GameObject>>& objects,
                                       bool isActive) {
    for (const platform::Ref<platform::GameObject>& ref : objects) {
        if (platform::GameObject* object = ref.Get()) {
            object->SetActive(isActive);
        }
    }
}

void TransformExtensions::SetActiveAllChildren(platform::Transform& transform, bool isActive) {
    platform::GameObject& object = transform.GetGameObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        object.GetChild(i)->SetActive(isActive);
    }
}

void TransformExtensions::Unchild(platform::Transform& transform) {
    transform.GetGameObject().SetParent(nullptr, true);
}

}  // namespace app
