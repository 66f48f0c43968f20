// Internal: the parsed form of a template node, shared by Template (parsing)
// and Templates (instantiation). Not part of the module's surface.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

namespace platform::detail {

struct TemplateComponent {
    std::string type;
    bool enabled = true;
    nlohmann::json fields = nlohmann::json::object();
};

struct TemplateNode {
    std::optional<std::string> name;
    std::optional<bool> active;
    std::optional<glm::vec2> position;
    std::optional<glm::vec2> scale;
    std::optional<float> rotation;
    std::optional<float> layer;
    std::string nestedKey;  // empty unless the node instantiates another template
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

}  // namespace platform::detail
