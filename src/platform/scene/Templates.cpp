/*
 * Turns a parsed template into live game objects in passes that share one Builder. The first pass
 * walks the node tree, creates objects and components and sets their plain fields, while it queues
 * node references and records the components it made. The queue is then resolved against the
 * finished tree, and the recorded components go to the injector. The top object stays inactive
 * through all of this, and its wanted flag is applied last. A problem is logged with the
 * template's source and the node's path, and the work goes on with the next part where there is
 * one.
 */
#include "platform/scene/Templates.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateNode.h"
#include "platform/scene/Transform.h"

namespace platform {
namespace {

using nlohmann::json;

// Deeper nesting than this is a loop the key check missed (or a mistake).
constexpr std::size_t MaxNestingDepth = 32;

// Accepts '#' followed by six or eight hex digits in either case, and writes out on success only.
// With six digits the alpha channel keeps its preset 255. "#FF8000" gives the channels 255, 128, 0
// and 255, which become about (1, 0.502, 0, 1).
bool ParseHexColour(const std::string& text, glm::vec4& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return false;
    }
    unsigned channels[4] = {0, 0, 0, 255};
    const std::size_t count = (text.size() - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        unsigned value = 0;
        for (std::size_t j = 0; j < 2; ++j) {
            const char c = text[1 + i * 2 + j];
            // The first digit of a pair ends up in the high four bits: for "80" value goes from 0
            // to 8, then to 8 << 4 = 128.
            value <<= 4;
            if (c >= '0' && c <= '9') {
                value |= static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                value |= static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                value |= static_cast<unsigned>(c - 'A' + 10);
            } else {
                return false;
            }
        }
        channels[i] = value;
    }
    out = glm::vec4(channels[0], channels[1], channels[2], channels[3]) / 255.0f;
    return true;
}

// Reads one value of the given kind; references are handled by the caller.
bool Convert(FieldKind kind, const json& value, FieldValue& out, std::string& error) {
    switch (kind) {
        case FieldKind::Int:
            // An unsigned JSON number counts as an integer too, so one above the int64 maximum
            // would wrap to a negative value in the conversion. The range test refuses
            // 9223372036854775808 for that reason. A number written as 3.0 is a float to the
            // parser and is refused as well.
            if (value.is_number_integer() &&
                (!value.is_number_unsigned() ||
                 value.get<std::uint64_t>() <=
                     static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
                out = value.get<std::int64_t>();
                return true;
            }
            error = "expected an integer";
            return false;
        case FieldKind::Float:
            // Whole numbers pass too, so a 2 in the template is stored as the double 2.0.
            if (value.is_number()) {
                out = value.get<double>();
                return true;
            }
            error = "expected a number";
            return false;
        case FieldKind::Bool:
            if (value.is_boolean()) {
                out = value.get<bool>();
                return true;
            }
            error = "expected true or false";
            return false;
        case FieldKind::String:
            if (value.is_string()) {
                out = value.get<std::string>();
                return true;
            }
            error = "expected a text";
            return false;
        case FieldKind::Vec2:
            if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
                out = glm::vec2(value[0].get<float>(), value[1].get<float>());
                return true;
            }
            error = "expected [x, y]";
            return false;
        case FieldKind::Colour: {
            // Starting at 1 in all channels makes a three-item array opaque: [1, 0, 0] becomes (1,
            // 0, 0, 1).
            glm::vec4 colour{1.0f};
            if (value.is_string() && ParseHexColour(value.get<std::string>(), colour)) {
                out = colour;
                return true;
            }
            if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
                bool valid = true;
                // Stops at the first item that is not a number in 0..1. Channels written before
                // that are harmless, because colour is copied to out only when the whole array is
                // valid.
                for (std::size_t i = 0; i < value.size() && valid; ++i) {
                    valid = value[i].is_number() && value[i].get<double>() >= 0.0 &&
                            value[i].get<double>() <= 1.0;
                    if (valid) {
                        colour[static_cast<int>(i)] = value[i].get<float>();
                    }
                }
                if (valid) {
                    out = colour;
                    return true;
                }
            }
            error = "expected \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)] in 0..1";
            return false;
        }
        // SetField queues references before it would get to Convert, so one that arrives here ends
        // in the error below.
        case FieldKind::Reference:
            break;
    }
    error = "unsupported field kind";
    return false;
}

// Holds the state of a single instantiation. The calls must come in the order Build,
// ResolveReferences, Inject, TopActive, since each uses what the ones before it left behind. It
// keeps references to the registry and the resolver, so it must not outlive either.
class Builder {
public:
    Builder(const ComponentRegistry& registry, const Templates::Resolver& resolver)
        : _registry(registry), _resolver(resolver) {}

    // The null scope tells BuildNode that this node is the root of a template and so the start
    // point for its references.
    GameObject* Build(const Template& source, Scene& scene, GameObject* parent) {
        const std::string rootName = source.Root().name.value_or("node");
        return BuildNode(source.Root(), source.Source(), rootName, scene, parent, nullptr, true);
    }

    // References resolve once the whole tree exists, so they may point forward.
    void ResolveReferences() {
        for (PendingReference& reference : _references) {
            Component* component = reference.component.Get();
            GameObject* root = reference.scope.Get();
            // Both are held through Ref, so an entry whose component or scope root is gone by now
            // is passed over without a log line.
            if (component == nullptr || root == nullptr) {
                continue;
            }
            std::vector<FieldValue> values;
            bool resolved = true;
            // An empty path stands for a JSON null and adds a null target, which keeps array
            // positions: ["a", null] gives two values, the second one null.
            for (const std::optional<std::string>& path : reference.paths) {
                GameObject* target = nullptr;
                if (path.has_value()) {
                    // "." means the scope's root itself. Other paths are searched from that root,
                    // so a path inside a nested template is relative to the nested root.
                    target = *path == "." ? root : root->Find(*path);
                    if (target == nullptr) {
                        Report(reference.source, reference.nodePath,
                               fmt::format("field '{}': no node '{}'", reference.field, *path));
                        // One missing node drops the whole field, even when it is an array whose
                        // other paths were found.
                        resolved = false;
                        break;
                    }
                }
                values.emplace_back(target);
            }
            if (!resolved) {
                continue;
            }
            // The setter answers with a text that describes the problem; an empty text means the
            // values were accepted.
            if (std::string problem = reference.setter->assign(*component, values); !problem.empty()) {
                Report(reference.source, reference.nodePath,
                       fmt::format("field '{}': {}", reference.field, problem));
            }
        }
    }

    // Components are visited in the order they were created. Those of a nested template come
    // before the ones that the including node adds to the same object.
    void Inject(const Templates::Injector& inject) {
        if (!inject) {
            return;
        }
        for (Created& created : _created) {
            // The injector is free to destroy objects, so a component further down the list can be
            // gone when its turn comes.
            Component* component = created.component.Get();
            if (component == nullptr) {
                continue;
            }
            // Exceptions are caught for each component separately, so one failed injection doesn't
            // keep the others from theirs.
            try {
                inject(*component);
            } catch (const std::exception& error) {
                Report(created.source, created.nodePath, fmt::format("injection failed: {}", error.what()));
            } catch (...) {
                Report(created.source, created.nodePath, "injection failed");
            }
        }
    }

    [[nodiscard]] bool TopActive() const { return _topActive; }

private:
    // One reference field that waits for the tree to be complete. The texts are copies, because
    // the path that BuildNode received is a temporary string that is gone when the references are
    // resolved.
    struct PendingReference {
        Ref<Component> component;
        Ref<GameObject> scope;
        const detail::FieldSetter* setter;
        std::vector<std::optional<std::string>> paths;
        std::string source;
        std::string nodePath;
        std::string field;
    };
    struct Created {
        Ref<Component> component;
        std::string source;
        std::string nodePath;
    };

    // Creates one object and then everything below it, depth first. It returns null only when a
    // nested template can't be built, and the components and children that the including node
    // lists are then skipped too. The parent ignores that result, so the siblings are still built.
    GameObject* BuildNode(const detail::TemplateNode& node, const std::string& source,
                          const std::string& path, Scene& scene, GameObject* parent, GameObject* scope,
                          bool isTop) {
        GameObject* object = nullptr;
        if (!node.nestedKey.empty()) {
            object = BuildNested(node, source, path, scene, parent, isTop);
            if (object == nullptr) {
                return nullptr;
            }
            // The including node overrides the nested root just where it states a value. For the
            // top node the nested root has already stored its own flag in _topActive, and this
            // later write wins.
            if (node.name.has_value()) {
                object->SetName(*node.name);
            }
            if (node.active.has_value()) {
                if (isTop) {
                    _topActive = *node.active;
                } else {
                    object->SetActive(*node.active);
                }
            }
        } else {
            const bool active = node.active.value_or(true);
            // The top object starts inactive whatever the template says. Its wanted flag waits in
            // _topActive until references and injection are done.
            object = &scene.CreateObject(node.name.value_or("node"), parent, isTop ? false : active);
            if (isTop) {
                _topActive = active;
            }
        }
        // A null scope marks a template's root, which becomes the scope for all its own nodes. A
        // node that includes another template keeps the scope it was given, so components added
        // there refer to nodes of the including template and not of the nested one.
        if (scope == nullptr) {
            scope = object;
        }
        Transform& transform = object->GetTransform();
        // Values the node leaves out are not touched, so an included template keeps the placement
        // of its own root.
        if (node.position) {
            transform.SetLocalPosition(*node.position);
        }
        if (node.rotation) {
            transform.SetLocalRotation(*node.rotation);
        }
        if (node.scale) {
            transform.SetLocalScale(*node.scale);
        }
        if (node.layer) {
            transform.SetLocalLayer(*node.layer);
        }
        for (const detail::TemplateComponent& spec : node.components) {
            AddComponent(spec, *object, *scope, source, path);
        }
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            const detail::TemplateNode& child = node.children[i];
            // This name only labels log messages. An unnamed child shows its nested key or,
            // without one, its index, as in "root/panel/#2".
            std::string childName = child.name
                                        ? *child.name
                                        : (child.nestedKey.empty() ? fmt::format("#{}", i) : child.nestedKey);
            BuildNode(child, source, path + "/" + childName, scene, object, scope, false);
        }
        return object;
    }

    GameObject* BuildNested(const detail::TemplateNode& node, const std::string& source,
                            const std::string& path, Scene& scene, GameObject* parent, bool isTop) {
        const std::string& key = node.nestedKey;
        // Only keys that are still being built count, so a template may appear many times side by
        // side but not inside itself. Reaching the depth limit gives the same message.
        if (std::find(_nesting.begin(), _nesting.end(), key) != _nesting.end() ||
            _nesting.size() >= MaxNestingDepth) {
            Report(source, path, fmt::format("template '{}' includes itself", key));
            return nullptr;
        }
        // An empty resolver counts as an unknown key. The shared pointer keeps the template alive
        // while its nodes are walked, even if the resolver drops its own copy meanwhile.
        std::shared_ptr<const Template> nested = _resolver ? _resolver(key) : nullptr;
        if (!nested) {
            Report(source, path, fmt::format("unknown template '{}'", key));
            return nullptr;
        }
        _nesting.push_back(key);
        const std::string nestedPath = nested->Root().name.value_or("node");
        // The null scope starts a new reference scope at the nested root. isTop is handed on, so a
        // top object that comes from a nested template is created inactive too.
        GameObject* object =
            BuildNode(nested->Root(), nested->Source(), nestedPath, scene, parent, nullptr, isTop);
        _nesting.pop_back();
        _keepAlive.push_back(std::move(nested));
        return object;
    }

    // An unknown type or a constructor that throws costs only this component. It is then not
    // recorded, so it gets neither fields nor injection.
    void AddComponent(const detail::TemplateComponent& spec, GameObject& object, GameObject& scope,
                      const std::string& source, const std::string& path) {
        const detail::ComponentType* type = _registry.Find(spec.type);
        if (type == nullptr) {
            Report(source, path, fmt::format("unknown component '{}'", spec.type));
            return;
        }
        Component* component = nullptr;
        try {
            component = &type->create(object);
        } catch (const std::exception& error) {
            Report(source, path,
                   fmt::format("component '{}' failed to construct: {}", spec.type, error.what()));
            return;
        } catch (...) {
            Report(source, path, fmt::format("component '{}' failed to construct", spec.type));
            return;
        }
        if (!spec.enabled) {
            component->SetEnabled(false);
        }
        // Recorded before the fields are set, so a component with a bad field is still injected.
        _created.push_back({Ref<Component>(component), source, path});
        for (const auto& [field, value] : spec.fields.items()) {
            const detail::FieldSetter* setter = type->FindField(field);
            if (setter == nullptr) {
                Report(source, path, fmt::format("unknown field '{}' in {}", field, spec.type));
                continue;
            }
            SetField(*setter, *component, scope, field, value, source, path);
        }
    }

    // Sets a field completely or not at all: the values are all converted before assign is called,
    // so one bad item leaves the field as the constructor set it.
    void SetField(const detail::FieldSetter& setter, Component& component, GameObject& scope,
                  const std::string& field, const json& value, const std::string& source,
                  const std::string& path) {
        if (setter.isArray && !value.is_array()) {
            Report(source, path, fmt::format("field '{}': expected an array", field));
            return;
        }
        // A plain field is handled as a list of one value. An empty array gives a count of 0, and
        // the setter is still called, with an empty list.
        const std::size_t count = setter.isArray ? value.size() : 1;
        if (setter.kind == FieldKind::Reference) {
            PendingReference reference{
                Ref<Component>(component), Ref<GameObject>(scope), &setter, {}, source, path, field};
            for (std::size_t i = 0; i < count; ++i) {
                const json& item = setter.isArray ? value[i] : value;
                if (item.is_null()) {
                    reference.paths.emplace_back(std::nullopt);
                } else if (item.is_string() && !item.get_ref<const std::string&>().empty()) {
                    reference.paths.emplace_back(item.get<std::string>());
                } else {
                    Report(source, path, fmt::format("field '{}': expected a node path or null", field));
                    return;
                }
            }
            _references.push_back(std::move(reference));
            return;
        }
        std::vector<FieldValue> values;
        values.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            FieldValue converted;
            std::string error;
            if (!Convert(setter.kind, setter.isArray ? value[i] : value, converted, error)) {
                Report(source, path,
                       setter.isArray ? fmt::format("field '{}': item {}: {}", field, i, error)
                                      : fmt::format("field '{}': {}", field, error));
                return;
            }
            values.push_back(std::move(converted));
        }
        if (std::string problem = setter.assign(component, values); !problem.empty()) {
            Report(source, path, fmt::format("field '{}': {}", field, problem));
        }
    }

    static void Report(const std::string& source, const std::string& path, std::string_view text) {
        Log::Error("Templates", "Instantiate", fmt::format("{}: {}: {}", source, path, text));
    }

    const ComponentRegistry& _registry;
    const Templates::Resolver& _resolver;
    std::vector<PendingReference> _references;
    std::vector<Created> _created;
    // Keys of the nested templates being built at this moment, outermost first. BuildNested adds
    // and removes them in step with its recursion.
    std::vector<std::string> _nesting;
    std::vector<std::shared_ptr<const Template>> _keepAlive;
    bool _topActive = true;
};

}  // namespace

Templates::Templates(const ComponentRegistry& registry, Resolver resolver)
    : _registry(registry), _resolver(std::move(resolver)) {}

GameObject* Templates::Instantiate(const Template& source, Scene& scene, GameObject* parent,
                                   const Injector& inject) const {
    // One scope for the whole build: an Awake that destroys the new root must
    // not free it under us; the root's Ref tells what to return.
    detail::SceneRuntime::Scope scope(scene.Runtime());
    Builder builder(_registry, _resolver);
    GameObject* root = builder.Build(source, scene, parent);
    // Happens when the template's top node includes another template that can't be built.
    if (root == nullptr) {
        return nullptr;
    }
    Ref<GameObject> alive(root);
    builder.ResolveReferences();
    // Runs after the references are resolved, so the injector sees components whose fields are
    // already set.
    builder.Inject(inject);
    // The injector may have destroyed the root, so it is looked up again before it is activated.
    if (GameObject* object = alive.Get(); object != nullptr) {
        object->SetActive(builder.TopActive());
    }
    return alive.Get();
}

GameObject* Templates::Instantiate(std::string_view key, Scene& scene, GameObject* parent,
                                   const Injector& inject) const {
    // Held until the call returns, because the other overload takes the template by reference.
    std::shared_ptr<const Template> found = _resolver ? _resolver(key) : nullptr;
    if (!found) {
        Log::Error("Templates", "Instantiate", fmt::format("unknown template '{}'", key));
        return nullptr;
    }
    return Instantiate(*found, scene, parent, inject);
}

}  // namespace platform
