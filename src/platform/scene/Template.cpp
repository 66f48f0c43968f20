/*
 * Turns JSON text into an immutable tree of template nodes, keeping what is well formed and
 * logging the rest. Template::Parse rejects text that is not JSON or not an object at the top,
 * then hands the document to Parser, whose Node method calls itself for each child object. A path
 * of node names is passed down with the recursion and serves just to locate problems in the log. A
 * malformed key, component or child is reported and left out, and parsing goes on with what
 * follows it.
 */
#include "platform/scene/Template.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/scene/TemplateNode.h"
#include "platform/store/Json.h"

namespace platform {
namespace {

using nlohmann::json;

class Parser {
public:
    explicit Parser(const std::string& source) : _source(source) {}

    // Expects an object; both callers check that first. A key that is missing or has the wrong
    // kind of value leaves its optional unset, which keeps "not given" distinct from a given
    // default such as "layer": 0.
    detail::TemplateNode Node(const json& value, const std::string& path) {
        detail::TemplateNode node;
        for (const auto& [key, item] : value.items()) {
            if (key == "name") {
                // The kind is tested first because get_ref throws on a mismatch.
                if (item.is_string() && !item.get_ref<const std::string&>().empty()) {
                    node.name = item.get<std::string>();
                } else {
                    Report(path, "'name' must be a non-empty text");
                }
            } else if (key == "active") {
                if (item.is_boolean()) {
                    node.active = item.get<bool>();
                } else {
                    Report(path, "'active' must be true or false");
                }
            } else if (key == "position" || key == "scale") {
                // Copied to the node only when Vector succeeds, so [3] or [3, "4"] is reported and
                // leaves the field unset.
                glm::vec2 vector{0.0f};
                if (Vector(item, vector)) {
                    (key == "position" ? node.position : node.scale) = vector;
                } else {
                    Report(path, fmt::format("'{}' must be [x, y]", key));
                }
            } else if (key == "rotation" || key == "layer") {
                if (item.is_number()) {
                    (key == "rotation" ? node.rotation : node.layer) = item.get<float>();
                } else {
                    Report(path, fmt::format("'{}' must be a number", key));
                }
            } else if (key == "template") {
                if (item.is_string() && !item.get_ref<const std::string&>().empty()) {
                    node.nestedKey = item.get<std::string>();
                } else {
                    Report(path, "'template' must be a non-empty key");
                }
            } else if (key == "components") {
                Components(item, path, node);
            } else if (key != "children") {
                // "children" is let through here because it is read after the loop.
                Report(path, fmt::format("unknown key '{}'", key));
            }
        }
        // Children last so their paths can use this node's name.
        if (auto children = value.find("children"); children != value.end()) {
            if (!children->is_array()) {
                Report(path, "'children' must be an array of nodes");
            } else {
                for (std::size_t i = 0; i < children->size(); ++i) {
                    const json& child = (*children)[i];
                    // The index is the position in the JSON array, counting skipped entries: for
                    // children [5, {}] under "menu", the 5 is reported as "menu/#0" and dropped,
                    // and the {} has path "menu/#1" though it is stored first.
                    std::string childPath = path + "/" + ChildName(child, i);
                    if (!child.is_object()) {
                        Report(childPath, "a node must be an object");
                        continue;
                    }
                    node.children.push_back(Node(child, childPath));
                }
            }
        }
        return node;
    }

    // Accepts values that are not objects, since the child loop needs a path before it can report
    // one.
    static std::string ChildName(const json& node, std::size_t index) {
        if (node.is_object()) {
            if (auto name = node.find("name"); name != node.end() && name->is_string()) {
                return name->get<std::string>();
            }
            if (auto nested = node.find("template"); nested != node.end() && nested->is_string()) {
                return nested->get<std::string>();
            }
        }
        return fmt::format("#{}", index);
    }

private:
    static bool Vector(const json& item, glm::vec2& out) {
        // The size is tested before indexing, because reading past the end of a const JSON array
        // is undefined.
        if (!item.is_array() || item.size() != 2 || !item[0].is_number() || !item[1].is_number()) {
            return false;
        }
        out = {item[0].get<float>(), item[1].get<float>()};
        return true;
    }

    void Components(const json& item, const std::string& path, detail::TemplateNode& node) {
        if (!item.is_array()) {
            Report(path, "'components' must be an array");
            return;
        }
        for (const json& entry : item) {
            if (!entry.is_object()) {
                Report(path, "a component must be an object");
                continue;
            }
            // Starts from the defaults, and a value of the wrong kind leaves them alone:
            // "enabled": 1 is not a boolean, so it falls through to the wrong-kind report and
            // enabled stays true.
            detail::TemplateComponent component;
            bool typed = false;
            for (const auto& [key, value] : entry.items()) {
                if (key == "type" && value.is_string() && !value.get_ref<const std::string&>().empty()) {
                    component.type = value.get<std::string>();
                    typed = true;
                } else if (key == "enabled" && value.is_boolean()) {
                    component.enabled = value.get<bool>();
                } else if (key == "fields" && value.is_object()) {
                    component.fields = value;
                } else if (key == "type" || key == "enabled" || key == "fields") {
                    Report(path, fmt::format("component key '{}' has the wrong kind of value", key));
                } else {
                    Report(path, fmt::format("unknown component key '{}'", key));
                }
            }
            // Tested after the loop, so the order of keys does not matter. An empty "type" gives
            // two messages: the wrong kind of value, then this one.
            if (!typed) {
                Report(path, "a component without a 'type' is skipped");
                continue;
            }
            node.components.push_back(std::move(component));
        }
    }

    void Report(const std::string& path, std::string_view text) {
        Log::Error("Template", "Parse", fmt::format("{}: {}: {}", _source, path, text));
    }

    // A reference, so the string passed in must outlive the parser and stay unmoved while it
    // works.
    const std::string& _source;
};

}  // namespace

Template::Template(std::string source, std::unique_ptr<detail::TemplateNode> root)
    : _source(std::move(source)), _root(std::move(root)) {}

// Defined here because unique_ptr needs the complete TemplateNode to delete it, and the header
// just declares that type.
Template::~Template() = default;

std::shared_ptr<const Template> Template::Parse(std::string_view text, std::string source) {
    json document = Json::Read(text, JsonComments::Allowed);
    if (document.is_discarded()) {
        Log::Error("Template", "Parse", source + ": not valid JSON");
        return nullptr;
    }
    if (!document.is_object()) {
        Log::Error("Template", "Parse", source + ": the top level must be a node object");
        return nullptr;
    }
    Parser parser(source);
    std::string rootPath = Parser::ChildName(document, 0);
    // ChildName gives "#0" for a root with neither name nor template; messages then show the
    // default name instead.
    if (rootPath == "#0") {
        rootPath = "node";
    }
    auto root = std::make_unique<detail::TemplateNode>(parser.Node(document, rootPath));
    // Uses new because make_shared cannot reach the private constructor. The source is moved only
    // now, after the parser that refers to it has finished.
    return std::shared_ptr<const Template>(new Template(std::move(source), std::move(root)));
}

}  // namespace platform
