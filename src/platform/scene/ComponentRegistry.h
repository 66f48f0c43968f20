// ComponentRegistry: maps component type names used in templates to a
// factory and to field setters (a small reflection).
//
//   registry.Register<Mover>("Mover").Field("speed", &Mover::_speed).Field("target", &Mover::_target);
//
// Field types: integers, float/double, bool, std::string, glm::vec2, colours
// (platform::Color, or glm::vec4 with RGBA in 0..1), enums (as their integer value), std::vector of
// any of these, and references to other nodes of the same template by path:
// GameObject*, Ref<GameObject>, or a pointer / Ref to a component type (the
// first such component on that node). Other field types are added by
// specialising FieldCodec. Register in set-up code, before instantiating; the
// registry must outlive the Templates that use it. Main thread only.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {

enum class FieldKind { Int, Float, Bool, String, Vec2, Colour, Reference };

// A field value read from a template; a Reference holds the resolved node (or null).
using FieldValue = std::variant<std::int64_t, double, bool, std::string, glm::vec2, glm::vec4, GameObject*>;

// How a field type is read: kind (the JSON shape expected) and Assign, which
// returns false with an error text for a value it cannot take.
template <class M>
struct FieldCodec;

template <class M>
requires(std::is_integral_v<M> && !std::is_same_v<M, bool>) struct FieldCodec<M> {
    static constexpr FieldKind kind = FieldKind::Int;
    static bool Assign(const FieldValue& value, M& out, std::string& error) {
        const auto* number = std::get_if<std::int64_t>(&value);
        if (number == nullptr || !std::in_range<M>(*number)) {
            error = "integer out of range";
            return false;
        }
        out = static_cast<M>(*number);
        return true;
    }
};

template <class M>
requires std::is_enum_v<M>
struct FieldCodec<M> {
    static constexpr FieldKind kind = FieldKind::Int;
    static bool Assign(const FieldValue& value, M& out, std::string& error) {
        std::underlying_type_t<M> raw{};
        if (!FieldCodec<std::underlying_type_t<M>>::Assign(value, raw, error)) {
            return false;
        }
        out = static_cast<M>(raw);
        return true;
    }
};

template <class M>
requires std::is_floating_point_v<M>
struct FieldCodec<M> {
    static constexpr FieldKind kind = FieldKind::Float;
    static bool Assign(const FieldValue& value, M& out, std::string&) {
        out = static_cast<M>(std::get<double>(value));
        return true;
    }
};

template <class M>
struct SimpleFieldCodec {
    static bool Assign(const FieldValue& value, M& out, std::string&) {
        out = std::get<M>(value);
        return true;
    }
};
template <>
struct FieldCodec<bool> : SimpleFieldCodec<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
};
template <>
struct FieldCodec<std::string> : SimpleFieldCodec<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
};
template <>
struct FieldCodec<glm::vec2> : SimpleFieldCodec<glm::vec2> {
    static constexpr FieldKind kind = FieldKind::Vec2;
};
template <>
struct FieldCodec<glm::vec4> : SimpleFieldCodec<glm::vec4> {
    static constexpr FieldKind kind = FieldKind::Colour;
};

template <>
struct FieldCodec<Color> {
    static constexpr FieldKind kind = FieldKind::Colour;
    static bool Assign(const FieldValue& value, Color& out, std::string&) {
        const glm::vec4 channels = std::get<glm::vec4>(value);
        auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(channel * 255.0f)); };
        out = Color{byte(channels.r), byte(channels.g), byte(channels.b), byte(channels.a)};
        return true;
    }
};

template <>
struct FieldCodec<GameObject*> : SimpleFieldCodec<GameObject*> {
    static constexpr FieldKind kind = FieldKind::Reference;
};

template <>
struct FieldCodec<Ref<GameObject>> {
    static constexpr FieldKind kind = FieldKind::Reference;
    static bool Assign(const FieldValue& value, Ref<GameObject>& out, std::string&) {
        out = Ref<GameObject>(std::get<GameObject*>(value));
        return true;
    }
};

template <class U>
requires std::is_base_of_v<Component, U>
struct FieldCodec<U*> {
    static constexpr FieldKind kind = FieldKind::Reference;
    static bool Assign(const FieldValue& value, U*& out, std::string& error) {
        GameObject* node = std::get<GameObject*>(value);
        out = node != nullptr ? node->GetComponent<U>() : nullptr;
        if (node != nullptr && out == nullptr) {
            error = "node '" + node->Name() + "' has no component of the field's type";
            return false;
        }
        return true;
    }
};

template <class U>
requires std::is_base_of_v<Component, U>
struct FieldCodec<Ref<U>> {
    static constexpr FieldKind kind = FieldKind::Reference;
    static bool Assign(const FieldValue& value, Ref<U>& out, std::string& error) {
        U* component = nullptr;
        if (!FieldCodec<U*>::Assign(value, component, error)) {
            return false;
        }
        out = Ref<U>(component);
        return true;
    }
};

namespace detail {

template <class M>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

struct FieldSetter {
    FieldKind kind = FieldKind::Int;
    bool isArray = false;
    // Returns an empty text when set, else what was wrong.
    std::function<std::string(Component&, const std::vector<FieldValue>&)> assign;
};

struct ComponentType {
    std::string name;
    std::function<Component&(GameObject&)> create;
    std::vector<std::pair<std::string, FieldSetter>> fields;

    [[nodiscard]] const FieldSetter* FindField(std::string_view fieldName) const;
};

}  // namespace detail

template <class T>
class ComponentRegistration {
public:
    explicit ComponentRegistration(detail::ComponentType& type) : _type(type) {}

    // Declares a field; a second field of the same name replaces the first.
    template <class M, class C>
    ComponentRegistration& Field(std::string name, M C::*member);

private:
    detail::ComponentType& _type;
};

class ComponentRegistry {
public:
    using Factory = std::function<Component&(GameObject&)>;

    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // Registers T built with AddComponent<T>(); a name registered twice is logged
    // and the new registration replaces the old one.
    template <class T>
    ComponentRegistration<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                      "Register<T>(name) needs a default-constructible component; pass a factory");
        return ComponentRegistration<T>(
            Add(std::move(name), [](GameObject& object) -> Component& { return object.AddComponent<T>(); }));
    }
    // The factory must add the component to the object it is given.
    template <class T>
    ComponentRegistration<T> Register(std::string name, Factory factory) {
        static_assert(std::is_base_of_v<Component, T>);
        return ComponentRegistration<T>(Add(std::move(name), std::move(factory)));
    }

    // Null when the name is not registered.
    [[nodiscard]] const detail::ComponentType* Find(std::string_view name) const;

private:
    detail::ComponentType& Add(std::string name, Factory factory);

    std::map<std::string, std::unique_ptr<detail::ComponentType>, std::less<>> _types;
};

template <class T>
template <class M, class C>
ComponentRegistration<T>& ComponentRegistration<T>::Field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to the registered type");
    detail::FieldSetter setter;
    if constexpr (detail::IsVector<M>::value) {
        using Element = typename M::value_type;
        setter.kind = FieldCodec<Element>::kind;
        setter.isArray = true;
        setter.assign = [member](Component& component, const std::vector<FieldValue>& values) {
            M items(values.size());
            std::string error;
            for (std::size_t i = 0; i < values.size(); ++i) {
                Element element{};
                if (!FieldCodec<Element>::Assign(values[i], element, error)) {
                    return "item " + std::to_string(i) + ": " + error;
                }
                items[i] = std::move(element);
            }
            static_cast<T&>(component).*member = std::move(items);
            return std::string();
        };
    } else {
        setter.kind = FieldCodec<M>::kind;
        setter.assign = [member](Component& component, const std::vector<FieldValue>& values) {
            std::string error;
            M value{};
            if (values.size() != 1 || !FieldCodec<M>::Assign(values.front(), value, error)) {
                return error.empty() ? std::string("expected one value") : error;
            }
            static_cast<T&>(component).*member = std::move(value);
            return std::string();
        };
    }
    for (auto& [existing, entry] : _type.fields) {
        if (existing == name) {
            entry = std::move(setter);
            return *this;
        }
    }
    _type.fields.emplace_back(std::move(name), std::move(setter));
    return *this;
}

}  // namespace platform
