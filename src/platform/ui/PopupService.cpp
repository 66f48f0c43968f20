/*
 * Turns a registered name into a popup instance under the root. Register and LoadRegistry fill the
 * entry map, and SetRoot must have named a live root before anything can spawn. Both Spawn
 * overloads run through SpawnWith, which does the lookups and sets up the Popup; they differ only
 * in how they build the template. The Show overloads add a call to the popup's own Show.
 */
#include "platform/ui/PopupService.h"

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/di/ObjectContext.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"
#include "platform/ui/UiSystem.h"

namespace platform {

PopupService::PopupService(UiSystem& system) : _system(system) {}

// Replacing a name affects later spawns only: SpawnWith copies the destroy flag into the popup, so
// instances already made keep theirs.
void PopupService::Register(std::string name, std::string templateKey, bool destroyAfterHide) {
    _entries[std::move(name)] = Entry{std::move(templateKey), destroyAfterHide};
}

// The result points into the map. Adding other names leaves it valid, while registering the same
// name again overwrites the entry it points to.
const PopupService::Entry* PopupService::Find(std::string_view name) const {
    auto found = _entries.find(name);
    return found != _entries.end() ? &found->second : nullptr;
}

// A malformed document adds nothing, but a malformed entry costs only itself: of three entries
// with one lacking its template, two are registered and 2 is returned. A name that replaces an
// earlier one is counted too.
int PopupService::LoadRegistry(const nlohmann::json& document, std::string_view source) {
    const std::string where(source);
    if (!document.is_object() || !document.contains("popups") || !document["popups"].is_object()) {
        Log::Error("PopupService", "LoadRegistry", where + ": expected {\"popups\": {name: {...}}}");
        return 0;
    }
    int added = 0;
    for (const auto& [name, entry] : document["popups"].items()) {
        if (!entry.is_object() || !entry.contains("template") || !entry["template"].is_string()) {
            Log::Error("PopupService", "LoadRegistry",
                       where + ": popups/" + name + ": needs a \"template\" key");
            continue;
        }
        // Stays true when the key is absent or has the wrong type, matching the default of
        // Register.
        bool destroy = true;
        for (const auto& [key, value] : entry.items()) {
            if (key == "destroyAfterHide") {
                if (value.is_boolean()) {
                    destroy = value.get<bool>();
                } else {
                    Log::Warning("PopupService", "LoadRegistry",
                                 where + ": popups/" + name + "/destroyAfterHide: not a bool; true is used");
                }
            } else if (key != "template") {
                Log::Warning("PopupService", "LoadRegistry",
                             where + ": popups/" + name + ": unknown key '" + key + "' skipped");
            }
        }
        Register(name, entry["template"].get<std::string>(), destroy);
        ++added;
    }
    return added;
}

// make receives the template key and the root and returns the new instance. On null this returns
// without logging, so make has to report its own failures.
template <class Make>
Popup* PopupService::SpawnWith(std::string_view name, Make&& make) {
    const Entry* entry = Find(name);
    if (entry == nullptr) {
        Log::Error("PopupService", "Spawn", "no popup named '" + std::string(name) + "'");
        return nullptr;
    }
    GameObject* root = _root.Get();
    if (root == nullptr) {
        Log::Error("PopupService", "Spawn", "no popup root for '" + std::string(name) + "'");
        return nullptr;
    }
    GameObject* instance = make(entry->templateKey, *root);
    if (instance == nullptr) {
        return nullptr;
    }
    Popup* popup = instance->GetComponent<Popup>();
    if (popup == nullptr) {
        Log::Error("PopupService", "Spawn",
                   "template '" + entry->templateKey + "' of popup '" + std::string(name) +
                       "' has no Popup at its root");
        // The instance was built with the root as its parent, so it is removed at once rather than
        // left there without a Popup.
        DestroyImmediate(*instance);
        return nullptr;
    }
    // These are set only after make returns, so code that runs while the template is being built
    // does not see them yet.
    popup->_popupName = std::string(name);
    popup->_destroyAfterHide = entry->destroyAfterHide;
    if (popup->Category().empty()) {
        popup->SetId("Popup", std::string(name));
    }
    return popup;
}

Popup* PopupService::Spawn(std::string_view name, const Templates::Injector& inject) {
    // Capturing inject by reference is fine because SpawnWith calls the lambda before it returns.
    return SpawnWith(name, [this, &inject](const std::string& key, GameObject& root) -> GameObject* {
        Assets* assets = _system.GetAssets();
        if (assets == nullptr) {
            Log::Error("PopupService", "Spawn", "no asset loader to read '" + key + "'");
            return nullptr;
        }
        return assets->Instantiate(key, root.GetScene(), &root, inject);
    });
}

Popup* PopupService::Spawn(std::string_view name, di::Container& container) {
    return SpawnWith(name, [&container](const std::string& key, GameObject& root) {
        return di::InstantiateTemplate(container, key, &root);
    });
}

Popup* PopupService::Show(std::string_view name, const Templates::Injector& inject) {
    Popup* popup = Spawn(name, inject);
    if (popup != nullptr) {
        popup->Show();
    }
    return popup;
}

Popup* PopupService::Show(std::string_view name, di::Container& container) {
    Popup* popup = Spawn(name, container);
    if (popup != nullptr) {
        popup->Show();
    }
    return popup;
}

// Popups that are neither visible nor showing are passed over. With children A (visible), B
// (visible) and C (hidden), in that order, B is hidden and A stays.
bool PopupService::HideNewest() {
    GameObject* root = _root.Get();
    if (root == nullptr) {
        return false;
    }
    // Spawned popups are the root's last children, so the newest is found first.
    for (int i = root->ChildCount() - 1; i >= 0; --i) {
        GameObject* child = root->GetChild(i);
        Popup* popup = child != nullptr && !child->IsDestroyed() ? child->GetComponent<Popup>() : nullptr;
        if (popup != nullptr && (popup->IsVisible() || popup->IsShowing())) {
            popup->Hide();
            return true;
        }
    }
    return false;
}

}  // namespace platform
