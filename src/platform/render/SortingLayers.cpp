/*
 * Stores layer names in a list where the position is the id, so layers are only ever appended.
 */
#include "platform/render/SortingLayers.h"

#include <limits>

#include <fmt/core.h>

#include "platform/core/Log.h"

namespace platform {

SortingLayers::SortingLayers() {
    // Has to be first, to match DefaultLayer.
    _names.emplace_back("Default");
}

SortingLayerId SortingLayers::Define(std::string_view name) {
    if (name.empty()) {
        return DefaultLayer;
    }
    SortingLayerId id = 0;
    if (TryFind(name, id)) {
        return id;
    }
    // Ids 0 to 65535 allow 65536 names; one more would wrap round to 0.
    if (_names.size() > std::numeric_limits<SortingLayerId>::max()) {
        Log::Error("SortingLayers", "Define", fmt::format("too many layers, '{}' goes to Default", name));
        return DefaultLayer;
    }
    _names.emplace_back(name);
    return static_cast<SortingLayerId>(_names.size() - 1);
}

// Leaves out untouched when the name is unknown; Find relies on this to return Default.
bool SortingLayers::TryFind(std::string_view name, SortingLayerId& out) const {
    for (std::size_t i = 0; i < _names.size(); ++i) {
        if (_names[i] == name) {
            out = static_cast<SortingLayerId>(i);
            return true;
        }
    }
    return false;
}

SortingLayerId SortingLayers::Find(std::string_view name) const {
    SortingLayerId id = DefaultLayer;
    if (!TryFind(name, id)) {
        Log::Warning("SortingLayers", "Find", fmt::format("unknown layer '{}', using Default", name));
    }
    return id;
}

std::string_view SortingLayers::Name(SortingLayerId id) const {
    // The view points into the stored string, so use it before another Define, which may move the
    // strings.
    return id < _names.size() ? std::string_view(_names[id]) : std::string_view();
}

}  // namespace platform
