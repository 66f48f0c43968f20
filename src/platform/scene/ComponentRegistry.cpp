/*
 * Stores one heap-allocated entry per type name: Add fills it with the factory, the registration
 * templates append field setters to it, and Find hands it out for reading. Field lookup is a
 * linear scan by exact name.
 */
#include "platform/scene/ComponentRegistry.h"

#include "platform/core/Log.h"

namespace platform {

const detail::FieldSetter* detail::ComponentType::FindField(std::string_view fieldName) const {
    for (const auto& [name, setter] : fields) {
        if (name == fieldName) {
            return &setter;
        }
    }
    return nullptr;
}

detail::ComponentType& ComponentRegistry::Add(std::string name, Factory factory) {
    auto type = std::make_unique<detail::ComponentType>();
    type->name = name;
    type->create = std::move(factory);
    auto found = _types.find(name);
    if (found != _types.end()) {
        Log::Error("ComponentRegistry", "Register",
                   "'" + name + "' is registered twice; the last one counts");
        // Frees the old entry with its fields, so pointers from an earlier Find and registrations
        // still held for this name must not be used afterwards.
        found->second = std::move(type);
        return *found->second;
    }
    return *_types.emplace(std::move(name), std::move(type)).first->second;
}

const detail::ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto found = _types.find(name);
    return found != _types.end() ? found->second.get() : nullptr;
}

}  // namespace platform
