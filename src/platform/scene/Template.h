// Template: a parsed JSON template (prefab) of a tree of named nodes.
//
// A node is an object; every key is optional:
//   "name":       text (default "node")
//   "active":     bool (default true)
//   "position":   [x, y] local (default [0, 0])   "rotation": degrees (default 0)
//   "scale":      [x, y] (default [1, 1])          "layer":    number (default 0)
//   "components": [ {"type": "Registered name", "enabled": bool (default true),
//                    "fields": {"field": value, ...}} ]
//   "children":   [ node, ... ]
//   "template":   "key" — the node is an instance of that template; its own
//                 name/active/transform keys override the nested root's and its
//                 components and children are added to it.
// Field values: integers and enums as integers, floats as numbers, bools,
// texts, vec2 as [x, y], colours as "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)]
// in 0..1, arrays as JSON arrays of those, and node references as a path of
// names relative to the template's root ("panel/button"; "." is the root
// itself, null leaves the field unset). See docs/formats/templates.md.
//
// Parsing checks the shape and logs "Template->Parse: source: node/path: text"
// for each problem, skipping that part; fields are checked when instantiated
// (Templates). A parsed template is immutable and shared.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

namespace detail {
struct TemplateNode;
}  // namespace detail

class Template {
public:
    // Null (logged) when text is not JSON or its top level is not an object.
    static std::shared_ptr<const Template> Parse(std::string_view text, std::string source);

    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    // Where it came from (file or key), for messages.
    [[nodiscard]] const std::string& Source() const { return _source; }
    [[nodiscard]] const detail::TemplateNode& Root() const { return *_root; }

private:
    Template(std::string source, std::unique_ptr<detail::TemplateNode> root);

    std::string _source;
    std::unique_ptr<detail::TemplateNode> _root;
};

}  // namespace platform
