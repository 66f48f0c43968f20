// PopupService: the popup registry (name -> template key and whether the
// popup is destroyed after it hides) and the spawning of popups under the
// popup root.
//
// The registry comes from code (Register) or from a JSON asset:
//   {"popups": {"UIInfoPopup": {"template": "ui/popups/info", "destroyAfterHide": true}}}
// Spawn builds a new instance every call, hidden, as the root's last child
// (drawn on top), and returns its Popup; an unknown name, a missing root or
// a template whose root has no Popup component is logged and gives null (the
// half-made instance is destroyed). Spawning through a container injects
// every registered component before Awake; the injector form lets callers
// inject their own way. The popup belongs to the root's scene; keep a
// Ref<Popup> across frames. Main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFwd.h"

namespace platform {

namespace di {
class Container;
}

class PopupService {
public:
    struct Entry {
        std::string templateKey;
        bool destroyAfterHide = true;
    };

    explicit PopupService(UiSystem& system);
    PopupService(const PopupService&) = delete;
    PopupService& operator=(const PopupService&) = delete;

    // Adds or replaces a name.
    void Register(std::string name, std::string templateKey, bool destroyAfterHide = true);
    // Reads a registry document; returns how many names it added. Problems are logged with source.
    int LoadRegistry(const nlohmann::json& document, std::string_view source);
    [[nodiscard]] bool Contains(std::string_view name) const { return _entries.find(name) != _entries.end(); }
    [[nodiscard]] const Entry* Find(std::string_view name) const;

    // Where popups go (usually a full-screen node of a high-order canvas).
    void SetRoot(GameObject* root) { _root = Ref<GameObject>(root); }
    [[nodiscard]] GameObject* Root() const { return _root.Get(); }

    Popup* Spawn(std::string_view name, const Templates::Injector& inject = {});
    Popup* Spawn(std::string_view name, di::Container& container);
    // Spawn, then Show.
    Popup* Show(std::string_view name, const Templates::Injector& inject = {});
    Popup* Show(std::string_view name, di::Container& container);
    // Hides the newest popup under the root that is shown or showing (the back
    // button's job); false when there is none.
    bool HideNewest();

private:
    template <class Make>
    Popup* SpawnWith(std::string_view name, Make&& make);

    UiSystem& _system;
    std::map<std::string, Entry, std::less<>> _entries;
    Ref<GameObject> _root;
};

}  // namespace platform
