// Named sorting layers, drawn back to front in the order they were defined.
//
// "Default" always exists as the first layer. Resolve names to ids once (at
// set-up, never per frame); ids stay valid for the life of the object.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using SortingLayerId = std::uint16_t;

class SortingLayers {
public:
    static constexpr SortingLayerId DefaultLayer = 0;

    SortingLayers();

    // Appends a layer above every existing one and returns its id; a name
    // already defined returns its id unchanged. An empty name returns Default.
    SortingLayerId Define(std::string_view name);
    // The id of a defined layer; false when the name is unknown.
    bool TryFind(std::string_view name, SortingLayerId& out) const;
    // The id of a defined layer, or Default (with a warning) for an unknown name.
    [[nodiscard]] SortingLayerId Find(std::string_view name) const;
    // The name of an id, or empty for an id never returned.
    [[nodiscard]] std::string_view Name(SortingLayerId id) const;
    [[nodiscard]] std::size_t Count() const { return _names.size(); }

private:
    std::vector<std::string> _names;
};

}  // namespace platform
