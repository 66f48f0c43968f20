// FindPart: how view code reaches the named parts of its template.
//
//   Text* title = FindPart<Text>(root, "panel/title");
//
// The component of type T on the node at that path under root (inactive
// nodes included), or null; a missing node or component is logged with the
// root's path, so a renamed node in a template shows up at once.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace platform {

template <class T>
T* FindPart(GameObject& root, std::string_view path) {
    GameObject* node = path == "." ? &root : root.Find(path);
    if (node == nullptr) {
        Log::Warning("UI", "FindPart", root.Path() + ": no node '" + std::string(path) + "'");
        return nullptr;
    }
    T* part = node->GetComponent<T>();
    if (part == nullptr) {
        Log::Warning("UI", "FindPart", node->Path() + ": no component of the expected type");
    }
    return part;
}

}  // namespace platform
